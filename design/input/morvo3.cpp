/*
 * Implements the main input form on four tab pages. The constructor creates every control,
 * attaches the event handlers, and keeps factories for the dialogs it opens. Form_Load reads the
 * configuration and the language into the shared MorvoK state and then fills the controls from it.
 * The handlers write changes back into that state as fields lose the focus or options are clicked.
 * Closing saves the configuration to the program directory, and the user may end without saving
 * when the write fails. The concrete class, its modulus Eb and the computed ratio n depend on each
 * other, so they are always updated in that order.
 */
#include "input/morvo3.h"

#include "calc/design_values.h"
#include "common/file_messages.h"
#include "common/input_handlers.h"
#include "common/language_files.h"
#include "common/messages.h"
#include "common/report_files.h"
#include "common/modular_ratio.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "input/axis_drawing.h"
#include "input/materials.h"
#include "input/settings_file.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace morvo {

namespace {

constexpr const char* kErrorTitle = kProgramErrorTitle;


}  // namespace

// The plate sketch and results go to the given work folder, or to the program directory when none
// is given. Each dialog factory captures this form. Morvofi receives a callback, so it reads the
// plate size that is typed at the moment it asks.
Morvo3::Morvo3(MorvoK& state, const FormServices& services, std::filesystem::path programDir,
               std::function<void()> openResults, WorkFolder* work)
    : DesignInputForm("Morvo3", "Morvo", "wzoru"),
      k(state),
      s_(services),
      programDir_(std::move(programDir)),
      work_(work ? WorkFiles(*work) : WorkFiles(programDir_)),
      openResults_(std::move(openResults)),
      morvoPon_([this] { return std::make_unique<MorvoPon>(s_, k.n_Eb, k.Eb, Text2); }),
      nowaSruba_([this] { return std::make_unique<Nowa_Sruba>(k, s_); }),
      morvofi_([this] { return std::make_unique<Morvofi>(k, s_, [this] { return typedPlate(); }); }),
      kgm8_([this] { return std::make_unique<KGM8>(k, s_); }),
      statykaS_([this] { return std::make_unique<StatykaS>(k, s_, *this, programDir_); })
{
    // Controls must exist before the handlers are attached to them, and Picture1 must be added
    // before the axis drawing goes into it.
    layOutStandard();
    layOutGeneralPage();
    layOutLoadsPage();
    layOutBoltsPage();
    layOutButtons();
    connectHandlers();
    Rysuj_osie(Picture1.canvas());
}

void Morvo3::layOutStandard()
{
    add(Frame3, "Frame3", configurationFrameBounds(), &SSTab1, kConfigurationPage).Caption = "Norma";
    // Button indexes 0 and 1 are the values stored in k.Norma.
    add(Norma[0], "Norma(0)", pixels(14, 26, 330, 22), &Frame3).Caption = "PN-84/B-03264";
    add(Norma[1], "Norma(1)", pixels(14, 50, 330, 22), &Frame3).Caption = "PN-B-03264:1999";
}

void Morvo3::layOutGeneralPage()
{
    Control* page = &SSTab1;
    const int p = kGeneralPage;
    // Row r puts the label at y 22 + 32r and the box at 18 + 32r; row 5 (Es/Eb), for example,
    // lands at 182 and 178. Rows 3 and 4 hold the two combo boxes at the same spacing.
    const auto field = [&](Label& label, const char* labelName, const char* caption, TextBox& box,
                           const char* boxName, int row, const char* text, const char* tip) {
        add(label, labelName, pixels(16, 22 + 32 * row, 210, 20), page, p).Caption = caption;
        add(box, boxName, pixels(232, 18 + 32 * row, 80, 24), page, p).Text = text;
        box.ToolTipText = tip;
    };
    field(Label2, "Label2", "Liczba przypadków obciążenia", Text1, "Text1", 0, "1",
          "max. 6 przypadków (schematów) obciążenia");
    field(Label4, "Label4", "Długość płyty (Lx) mm", Text3, "Text3", 1, "1200",
          "Długość płyty mierzona wzdłuż osi X musi być Lx>=Ly)");
    field(Label5, "Label5", "Szerokość płyty (Ly) mm", Text4, "Text4", 2, "1200",
          "Szerokość płyty mierzona wzdłuż osi Y (musi być Ly<=Lx)");
    add(Label8, "Label8", pixels(16, 118, 210, 20), page, p).Caption = "Beton:";
    add(cmbBeton, "cmbBeton", pixels(232, 114, 100, 24), page, p).ToolTipText =
        "Wybierz z list klasę betonu";
    add(Label9, "Label9", pixels(16, 150, 210, 20), page, p).Caption = "Kotwy ze stali:";
    add(cmbStal, "cmbStal", pixels(232, 146, 250, 24), page, p).ToolTipText =
        "Wybierz z listy stal dla śrub";
    // A drop-down list only accepts items from the list; setText shows a prompt until a steel is
    // chosen.
    cmbBeton.style = cmbStal.style = ComboBox::Style::DropdownList;
    cmbStal.setText("Wybierz stal śrub");
    field(Label3, "Label3", "Es/Eb:", Text2, "Text2", 5, "6", "");

    add(frmTyp_stopy, "frmTyp_stopy", pixels(16, 214, 210, 82), page, p).Caption = "Typ stopy";
    frmTyp_stopy.ToolTipText = "Decyduje o noności betonu";
    add(Option1[0], "Option1(0)", pixels(14, 26, 180, 22), &frmTyp_stopy).Caption = "Betonowa";
    add(Option1[1], "Option1(1)", pixels(14, 50, 180, 22), &frmTyp_stopy).Caption = "Żelbetowa";
    Option1[1].Value = true;

    add(Picture1, "Picture1", pixels(304, 214, 320, 160), page, p).ToolTipText =
        "Zasada orientacji (kierunki) wymiarów i obciążeń";
}

void Morvo3::layOutLoadsPage()
{
    Control* page = &SSTab1;
    const int p = kLoadsPage;
    const std::array<const char*, 5> headings = {"N [kN]", "M1 [kNm]", "M2 [kNm]", "Vx [kN]",
                                                 "Vy [kN]"};
    // Five columns, 110 pixels apart starting at x 64; row r sits at y 42 + 32r.
    for (int column = 0; column < 5; ++column)
        add(lblKolumna[column], indexed("lblKolumna", column),
            pixels(64 + 110 * column, 18, 100, 20), page, p)
            .Caption = headings[column];
    for (int row = 0; row < kLoadRows; ++row) {
        const int top = 42 + 32 * row;
        add(Label7[row], indexed("Label7", row), pixels(24, top + 4, 32, 20), page, p).Caption =
            std::to_string(row + 1) + ".";
        const std::array<std::pair<TextBox*, const char*>, 5> columns = {
            {{&Text6[row], "Text6"}, {&Text7[row], "Text7"}, {&Text8[row], "Text8"},
             {&Text5[row], "Text5"}, {&Text10[row], "Text10"}}};
        for (int column = 0; column < 5; ++column) {
            TextBox& box = *columns[column].first;
            add(box, indexed(columns[column].second, row),
                pixels(64 + 110 * column, top, 100, 24), page, p);
            // Only the first case is editable at first; Ustaw_liczbe_przyp later enables as many
            // rows as there are cases.
            box.Enabled = row == 0;
        }
        // Defaults: N is 100 in every row, M1 and M2 are 100 in the first row only, and Vx and Vy
        // start at 0.
        Text6[row].Text = "100";
        Text7[row].Text = Text8[row].Text = row == 0 ? "100" : "0";
        Text5[row].Text = Text10[row].Text = "0";
    }
    add(cmdStatyka, "cmdStatyka", pixels(64, 250, 180, 30), page, p).Caption = "&Statyka słupa";
    cmdStatyka.ToolTipText = "Narzędzie do obliczenia sił działających w stopie";
}

void Morvo3::layOutBoltsPage()
{
    Control* page = &SSTab1;
    const int p = kBoltsPage;
    constexpr int kPreviewWidth = 280;
    // The preview keeps the plate sketch box's aspect ratio. The bolt list fills the space below
    // it, ending at y 374 whatever the preview height.
    const int previewHeight = static_cast<int>(std::lround(kPreviewWidth * kPlateSketchBoxHeight / kPlateSketchBoxWidth));
    add(Picture3, "Picture3", pixels(16, 14, kPreviewWidth, previewHeight), page, p).ToolTipText =
        "Proporcje płyty i rozmieszczenie śrub";
    add(Text9, "Text9", pixels(16, 22 + previewHeight, kPreviewWidth, 352 - previewHeight), page, p).ToolTipText =
        "Lista już zadeklarowanych śrub";
    Text9.MultiLine = true;
    Text9.Locked = true;
    const std::array<std::pair<CommandButton*, const char*>, 8> buttons = {{
        {&cmdDodaj1s, "Dodaj 1 śrubę"},
        {&cmdDodaj2x, "Dodaj 2 śruby rozmieszczone symetr. wzgl. osi X"},
        {&cmdDodaj2y, "Dodaj 2 śruby rozmieszczone symetr. wzgl. osi Y"},
        {&cmdDodaj4, "Dodaj 4 śruby rozmieszczone symetrycznie"},
        {&cmdUsun1s, "Usuń 1 śrubę"},
        {&cmdUsunws, "Usuń wszystkie śruby"},
        {&cmdZmien1fi, "Zmień średnicę 1 śruby"},
        {&cmdZmienwfi, "Zmień średnicę wszystkich śrub"},
    }};
    const std::array<const char*, 8> names = {"cmdDodaj1s", "cmdDodaj2x", "cmdDodaj2y",
                                              "cmdDodaj4",  "cmdUsun1s",  "cmdUsunws",
                                              "cmdZmien1fi", "cmdZmienwfi"};
    for (int i = 0; i < 8; ++i)
        add(*buttons[i].first, names[i], pixels(312, 14 + 36 * i, 312, 30), page, p).Caption =
            buttons[i].second;
}

void Morvo3::connectHandlers()
{
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    // Each lambda captures its own index, so both standard buttons share one handler.
    for (int i = 0; i < 2; ++i) Norma[i].Click = [this, i] { Norma_Click(i); };
    cmbBeton.LostFocus = [this] { cmbBeton_LostFocus(); };
    cmbStal.LostFocus = [this] { cmbStal_LostFocus(); };
    cmdDodaj1s.Click = [this] { cmdDodaj1s_Click(); };
    cmdDodaj2x.Click = [this] { cmdDodaj2x_Click(); };
    cmdDodaj2y.Click = [this] { cmdDodaj2y_Click(); };
    cmdDodaj4.Click = [this] { cmdDodaj4_Click(); };
    cmdUsun1s.Click = [this] { cmdUsun1s_Click(); };
    cmdUsunws.Click = [this] { cmdUsunws_Click(); };
    cmdZmien1fi.Click = [this] { cmdZmien1fi_Click(); };
    cmdZmienwfi.Click = [this] { cmdZmienwfi_Click(); };
    cmdStatyka.Click = [this] { cmdStatyka_Click(); };
}

void Morvo3::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // Clears the per-case solved flags 1 to kMaxCases before any computation.
    for (int i = 1; i <= MorvoK::kMaxCases; ++i) k.Calk_sc[i] = false;
    cmbStal.Clear();
    for (const char* steel : kAnchorSteels) cmbStal.AddItem(steel);
    k.Su_jest = false;
    // The configuration is read first, because every selection below comes from k. The language
    // file is read after it because k.Jezyk chooses that file.
    Czytaj_konfiguracje(k, programDir_);
    select(Jezyk[k.Jezyk]);
    select(optRTF[k.Tryb_RTF]);
    Czytaj_jezyk_z_komunikatem();
    // Nrstali is 1-based into the anchor steel list.
    cmbStal.setText(kAnchorSteels[k.Nrstali - 1]);
    // The list must match the standard before the stored class is shown in it. Eb then follows
    // that class.
    Wypelnij_liste_betonow(k.Norma);
    select(optHsruby[k.Tryb_sru]);
    select(Norma[k.Norma]);
    Pokaz_klase_betonu();
    k.Klasa_bet = cmbBeton.Text();
    Ustaw_Eb();
    txtNaz_proj.Text = k.Naz_proj;
    txtNr_strony.Text = std::to_string(k.Strona);
    // Tryb_n 1 shows the stored n as it is; any other mode computes n from Eb.
    if (k.Tryb_n == 1) {
        select(Wsp_n[1]);
        Text2.Text = formatNumber(k.n_Eb, "###.##");
    } else {
        select(Wsp_n[0]);
        Ustaw_n_obliczone();
    }
    const auto columns = loadColumns();
    for (int row = 0; row < kLoadRows; ++row)
        for (std::size_t value = 0; value < columns.size(); ++value)
            (*columns[value])[row].Text = numberText(k.Tab_obc[row + 1][value + 1] / 10);
    Text3.Text = std::to_string(k.Lx_mm);
    Text4.Text = std::to_string(k.Ly_mm);
    // Reads the plate size just put into Text3 and Text4 back into k and draws the preview.
    Rysuj_P3();
    SSTab1.Tab = kGeneralPage;
}

void Morvo3::Form_Activate()
{
    SSTab1.Tab = kGeneralPage;
    SetFocus(focusTarget(SSTab1.Tab));
}

// Runs when the window is shown or restored: the first page number may have changed meanwhile.
void Morvo3::Form_Paint()
{
    txtNr_strony.Text = std::to_string(k.Strona);
    SSTab1.Tab = kGeneralPage;
}

// The close is cancelled when the settings could not be saved and the user chose not to end.
void Morvo3::Form_QueryUnload(bool& Cancel) { Cancel = !Zapisz_ustawienia(); }

void Morvo3::Form_Unload() { s_.display.endProgram(); }

void Morvo3::SSTab1_Click() { SetFocus(focusTarget(SSTab1.Tab)); }

void Morvo3::SSTab1_DblClick() { SetFocus(focusTarget(SSTab1.Tab)); }

void Morvo3::SSTab1_LostFocus()
{
    Ustaw_liczbe_przyp();
    // The preview is redrawn when the focus leaves the tabs while the bolts page is showing, so it
    // picks up edited plate sizes.
    if (SSTab1.Tab == kBoltsPage) Rysuj_P3();
}

void Morvo3::Text1_LostFocus() { Ustaw_liczbe_przyp(); }

void Morvo3::Jezyk_Click(int index)
{
    morvo::Jezyk_Click(index, k.Jezyk, Jezyk_wczytany, [this] { Czytaj_jezyk_z_komunikatem(); });
}

void Morvo3::Norma_Click(int index)
{
    const Integer previous = k.Norma;
    Wypelnij_liste_betonow(static_cast<Integer>(index));
    k.Norma = static_cast<Integer>(index);
    // When the standard really changes and the class is above 1, the class number moves by one: to
    // standard 0 it goes up, to 1 it goes down. For example, class 3 under standard 1 becomes 4
    // under standard 0. Class 1 stays 1.
    if (k.Norma != previous && k.Nrbetonu > 1) k.Nrbetonu += index == 0 ? 1 : -1;
    Pokaz_klase_betonu();
    // The modulus and a computed n follow the class at once, not only when the class box
    // loses the focus.
    Ustaw_Eb();
    if (k.Tryb_n == 0) Ustaw_n_obliczone();
}

void Morvo3::optRTF_Click(int index) { morvo::optRTF_Click(index, k.Tryb_RTF); }

void Morvo3::cmdKoniec_Click()
{
    if (Zapisz_ustawienia()) Unload();
}

void Morvo3::cmbBeton_LostFocus()
{
    // With nothing chosen, ListIndex is -1 and the stored class is kept. Otherwise the 1-based
    // position becomes the class number.
    if (cmbBeton.ListIndex() < 0) return;
    k.Nrbetonu = static_cast<Integer>(cmbBeton.ListIndex() + 1);
    Ustaw_Eb();
    // A computed n follows the new Eb; in typed mode the ratio window opens so the user can check
    // the value.
    if (Wsp_n[0].Value) Ustaw_n_obliczone();
    else Okno_wsp_n();
}

void Morvo3::cmbStal_LostFocus() { morvo::cmbStal_LostFocus(cmbStal, k.Nrstali); }

void Morvo3::Wsp_n_Click(int index)
{
    morvo::Wsp_n_Click(index, k.Tryb_n, [this] { Ustaw_n_obliczone(); }, [this] { Okno_wsp_n(); });
}

Control& Morvo3::focusTarget(int page)
{
    switch (page) {
    case kConfigurationPage: return txtNaz_proj;
    case kLoadsPage: return Text6[0];
    case kBoltsPage: return cmdDodaj4;
    // The general page and any unknown page focus the case count field.
    default: return Text1;
    }
}

void Morvo3::Czytaj_jezyk_z_komunikatem()
{
    if (!Czytaj_jezyk(k, programDir_, Jezyk_wczytany))
        s_.messageBox.show(Message(kLanguageFileMissing, MsgIcon::Exclamation, kErrorTitle));
}

void Morvo3::Wypelnij_liste_betonow(Integer norma)
{
    cmbBeton.Clear();
    for (const auto& name : concreteClassList(norma)) cmbBeton.AddItem(name);
}

void Morvo3::Pokaz_klase_betonu()
{
    const auto classes = concreteClassList(k.Norma);
    // A class number outside the standard's list leaves the box's text unchanged.
    if (k.Nrbetonu >= 1 && k.Nrbetonu <= static_cast<int>(classes.size()))
        cmbBeton.setText(classes[k.Nrbetonu - 1]);
}

void Morvo3::Ustaw_Eb()
{
    // When no class matches, Eb keeps its previous value.
    if (const auto concrete = concreteClass(k.Nrbetonu, k.Norma)) k.Eb = concrete->Eb;
}

void Morvo3::Ustaw_n_obliczone()
{
    k.n_Eb = computedModularRatio(k.Eb);
    Text2.Text = formatNumber(k.n_Eb, "###.##");
}

void Morvo3::cmdStatyka_Click() { s_.display.showModal(statykaS_.get()); }

void Morvo3::Okno_wsp_n() { s_.display.showModal(morvoPon_.get()); }

// The case count from Text1. A text that is not a count from 0 up is refused (false): the
// previous count stays, and the field and the load rows show it.
bool Morvo3::Ustaw_liczbe_przyp()
{
    const bool taken = takeCaseCount(Text1, k.Liczba_przyp, s_.messageBox, MsgIcon::Critical);
    // Row r is case r + 1, so a count of 3 enables rows 0 to 2. The rows are updated even after a
    // refusal, so that they match the count that was kept.
    for (int row = 0; row < kLoadRows; ++row) {
        const bool enabled = row < k.Liczba_przyp;
        for (auto* column : loadColumns()) (*column)[row].Enabled = enabled;
    }
    return taken;
}

bool Morvo3::Zapisz_ustawienia()
{
    try {
        Zapisz_konfiguracje(k, programDir_, work_.dir());
        return true;
    } catch (const FileWriteError& error) {
        // True when the user chooses to end without the settings.
        return endWithoutSavingSettings(s_.messageBox, error, kErrorTitle);
    }
}

void Morvo3::endWithoutAsking()
{
    try {
        // A failed write is ignored here and the program ends anyway.
        Zapisz_konfiguracje(k, programDir_, work_.dir());
    } catch (const FileWriteError&) {
    }
    s_.display.endProgram();
}

}  // namespace morvo
