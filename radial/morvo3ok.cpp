/*
 * The input form of the ring-plate program. The constructor lays out the configuration, general,
 * loads and bolts pages, connects the handlers and draws the fixed sketches. Form_Load fills the
 * lists from the catalogues, reads the configuration and language into the shared state k, and
 * copies k into the fields. The fields flow back into k only through takeRingFields, when
 * writeSettings runs on closing, which first reads the print result in the work directory to
 * update the page number.
 */
#include "radial/morvo3ok.h"

#include "calc/design_values.h"
#include "common/file_messages.h"
#include "common/input_handlers.h"
#include "common/language_files.h"
#include "common/messages.h"
#include "common/print_result.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "radial/ring_materials.h"
#include "radial/ring_settings_file.h"
#include "radial/ring_sketches.h"
#include "runtime/conversions.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace morvo {

namespace {

constexpr const char* kTitle = kRingProgramTitle;
// The Es in n = Es / Eb. For example, an Eb of 30000 gives an n of about 6.83.
constexpr Double kEs = 205000;


}  // namespace

Morvo3OK::Morvo3OK(MorvoKOK& state, const FormServices& services, std::filesystem::path programDir,
                   std::function<void()> openResults, WorkFolder* work)
    : DesignInputForm("Morvo3OK", "Morvo - płyta pierścieniowa", "typu"),
      k(state),
      s_(services),
      programDir_(std::move(programDir)),
      work_(work ? WorkFiles(*work) : WorkFiles(programDir_)),
      openResults_(std::move(openResults)),
      morvoPon_([this] { return std::make_unique<MorvoPon>(s_, k.n_Eb, k.Eb, Text2); })
{
    layOutPrinter();
    layOutGeneralPage();
    layOutLoadsPage();
    layOutBoltsPage();
    layOutButtons();
    connectHandlers();
    // These two sketches are drawn once. Only Picture1 is redrawn later, by Rysuj_P1.
    Rysuj_pierscien(Picture2.canvas());
    Rysuj_obciazenia(Picture3.canvas());
}

void Morvo3OK::layOutPrinter()
{
    add(Frame1, "Frame1", configurationFrameBounds(), &SSTab1, kConfigurationPage).Caption = "Drukarka";
    add(Mono_col[0], "Mono_col(0)", pixels(14, 26, 330, 22), &Frame1).Caption = "Mono";
    add(Mono_col[1], "Mono_col(1)", pixels(14, 50, 330, 22), &Frame1).Caption = "Color";
    Mono_col[0].Value = true;
}

void Morvo3OK::layOutGeneralPage()
{
    Control* page = &SSTab1;
    const int p = kGeneralPage;
    const auto field = [&](Label& label, const char* labelName, const char* caption, TextBox& box,
                           const char* boxName, int row, const char* text) -> TextBox& {
        // Rows are 32 pixels apart, and each label sits 4 pixels below its box's top so that the
        // text lines up.
        add(label, labelName, pixels(16, 22 + 32 * row, 270, 20), page, p).Caption = caption;
        add(box, boxName, pixels(292, 18 + 32 * row, 80, 24), page, p).Text = text;
        return box;
    };
    field(Label2, "Label2", "Liczba przypadków obciążenia", Text1, "Text1", 0, "1").ToolTipText =
        "max. 6 przypadków (schematów) obciążenia";
    field(Label4, "Label4", "Promień zewnętrzny pierścienia  (Rz) mm", Text3, "Text3", 1, "1200");
    field(Label5, "Label5", "Promień wewnętrzny pierścienia  (Rw) mm", Text4, "Text4", 2, "1200");
    field(Label3, "Label3", "Es/Eb:", Text2, "Text2", 3, "6");
    add(Label8, "Label8", pixels(16, 150, 270, 20), page, p).Caption = "Beton:";
    add(cmbBeton, "cmbBeton", pixels(292, 146, 100, 24), page, p).style = ComboBox::Style::DropdownList;
    add(Label9, "Label9", pixels(16, 182, 270, 20), page, p).Caption = "Kotwy ze stali:";
    add(cmbStal, "cmbStal", pixels(292, 178, 250, 24), page, p).style = ComboBox::Style::DropdownList;
    cmbStal.setText("Wybierz stal śrub");

    add(frmTyp_stopy, "frmTyp_stopy", pixels(16, 230, 210, 82), page, p).Caption = "Typ stopy";
    add(Option1[0], "Option1(0)", pixels(14, 26, 180, 22), &frmTyp_stopy).Caption = "Betonowa";
    add(Option1[1], "Option1(1)", pixels(14, 50, 180, 22), &frmTyp_stopy).Caption = "Żelbetowa";
    Option1[1].Value = true;

    add(Picture2, "Picture2", pixels(404, 204, 220, 190), page, p).ToolTipText =
        "Promienie pierścienia i okręgu śrub";
}

void Morvo3OK::layOutLoadsPage()
{
    Control* page = &SSTab1;
    const int p = kLoadsPage;
    const std::array<const char*, 3> headings = {"N [kN]", "M [kNm]", "V [kN]"};
    for (int column = 0; column < 3; ++column)
        add(lblKolumna[column], indexed("lblKolumna", column),
            pixels(64 + 110 * column, 18, 100, 20), page, p)
            .Caption = headings[column];
    // Only the first row is enabled here; Ustaw_liczbe_przyp later enables as many rows as there
    // are cases.
    for (int row = 0; row < kLoadRows; ++row) {
        const int top = 42 + 32 * row;
        add(Label7[row], indexed("Label7", row), pixels(24, top + 4, 32, 20), page, p).Caption =
            std::to_string(row + 1) + ".";
        const std::array<std::pair<TextBox*, const char*>, 3> columns = {
            {{&Text6[row], "Text6"}, {&Text7[row], "Text7"}, {&Text5[row], "Text5"}}};
        for (int column = 0; column < 3; ++column) {
            TextBox& box = *columns[column].first;
            add(box, indexed(columns[column].second, row),
                pixels(64 + 110 * column, top, 100, 24), page, p);
            box.Enabled = row == 0;
        }
    }
    add(cmdStatyka, "cmdStatyka", pixels(64, 250, 180, 30), page, p).Caption = "&Statyka słupa";
    cmdStatyka.Enabled = false;  // the ring program has no statics tool
    add(Picture3, "Picture3", pixels(404, 42, 220, 190), page, p).ToolTipText =
        "Dodatnie kierunki obciążeń";
}

void Morvo3OK::layOutBoltsPage()
{
    Control* page = &SSTab1;
    const int p = kBoltsPage;
    add(Label13, "Label13", pixels(16, 22, 250, 20), page, p).Caption = "Promień rozmieszczenia śrub [mm]";
    add(Text11, "Text11", pixels(270, 18, 80, 24), page, p).Text = "1100";
    add(Label14, "Label14", pixels(16, 54, 250, 20), page, p).Caption = "Średnice śrub";
    add(cmbFi, "cmbFi", pixels(270, 50, 80, 24), page, p).style = ComboBox::Style::DropdownList;
    cmbFi.setText("Srednica");
    add(Label15, "Label15", pixels(16, 86, 250, 20), page, p).Caption = "Liczba śrub na obwodzie";
    add(Text12, "Text12", pixels(270, 82, 80, 24), page, p);
    add(Picture1, "Picture1", pixels(364, 14, 260, 260), page, p).ToolTipText =
        "Pierścień i rozmieszczenie śrub";
}

void Morvo3OK::connectHandlers()
{
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    Text11.Change = [this] { Text11_Change(); };
    Text12.Change = [this] { Text12_Change(); };
    Text12.LostFocus = [this] { Text12_LostFocus(); };
    cmbBeton.LostFocus = [this] { cmbBeton_LostFocus(); };
    cmbStal.LostFocus = [this] { cmbStal_LostFocus(); };
    cmdStatyka.Click = [this] { cmdStatyka_Click(); };
}

void Morvo3OK::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    cmbStal.Clear();
    for (int i = 0; i < kCatalogueSteels; ++i) cmbStal.AddItem(kAnchorSteels[i]);
    cmbFi.Clear();
    for (const auto& size : kBoltSizes) cmbFi.AddItem(std::to_string(size.diameter));

    // The configuration must be read before the option arrays are indexed with k.Jezyk and
    // k.Tryb_RTF.
    morvo::Czytaj_konfiguracje(k, programDir_);
    select(Jezyk[k.Jezyk]);
    select(optRTF[k.Tryb_RTF]);
    Czytaj_jezyk();

    // The stored numbers count from 1 and the list indexes from 0, so Nr_fi 3 selects index 2.
    cmbFi.setListIndex(static_cast<Integer>(k.Nr_fi - 1));
    cmbStal.setText(kAnchorSteels[k.Nrstali - 1]);

    cmbBeton.Clear();
    for (Integer i = 1; i <= kRingConcreteClasses; ++i) cmbBeton.AddItem(ringConcreteClass(i)->name);
    select(optHsruby[k.Tryb_sru]);
    cmbBeton.setListIndex(static_cast<Integer>(k.Nrbetonu - 1));
    // Klasa_bet and Eb follow the selected class before n is computed below from Eb.
    k.Klasa_bet = cmbBeton.Text();
    k.Eb = ringConcreteClass(k.Nrbetonu)->Eb;

    txtNaz_proj.Text = k.Naz_proj;
    txtNr_strony.Text = std::to_string(k.Strona);
    // When Tryb_n is 1, the stored n is shown as it is; otherwise n is recomputed from the class's
    // Eb.
    if (k.Tryb_n == 1) {
        select(Wsp_n[1]);
        Text2.Text = formatNumber(k.n_Eb, "###.##");
    } else {
        select(Wsp_n[0]);
        Ustaw_n_obliczone();
    }
    for (int row = 0; row < kLoadRows; ++row) {
        // The load arrays of k count from 1, so row 0 shows Obc_N[1], Obc_M[1] and Obc_V[1].
        Text6[row].Text = formatNumber(k.Obc_N[row + 1], "####0.0");
        Text7[row].Text = formatNumber(k.Obc_M[row + 1], "####0.0");
        Text5[row].Text = formatNumber(k.Obc_V[row + 1], "####0.0");
    }
    Text3.Text = numberText(k.R_zewn);
    Text4.Text = numberText(k.R_wewn);
    Text11.Text = numberText(k.R_srub);
    Text12.Text = formatNumber(static_cast<double>(k.Liczba_srub), "####");
    k.Ozn_stopy.clear();
    Ustaw_liczbe_przyp();
    Rysuj_P1();
}

void Morvo3OK::Form_Activate()
{
    SSTab1.Tab = kGeneralPage;
    // On the general page, focusTarget gives Text1, so the Text12 fallback is not used here.
    if (Control* target = focusTarget(SSTab1.Tab, &Text12)) SetFocus(*target);
}

// Closing is cancelled whenever Zapisz_konfiguracje gives false.
void Morvo3OK::Form_QueryUnload(bool& Cancel) { Cancel = !Zapisz_konfiguracje(); }

void Morvo3OK::Form_Unload() { s_.display.endProgram(); }

// The configuration, general and loads pages have fixed targets; any other page, such as the bolts
// page, gets onBoltsPage, and a null value means focus does not move.
Control* Morvo3OK::focusTarget(int page, Control* onBoltsPage)
{
    switch (page) {
    case kConfigurationPage: return &txtNaz_proj;
    case kGeneralPage: return &Text1;
    case kLoadsPage: return &Text6[0];
    default: return onBoltsPage;
    }
}

void Morvo3OK::SSTab1_Click()
{
    // A single click on the bolts page moves no focus; a double click moves it to Text11.
    if (Control* target = focusTarget(SSTab1.Tab, nullptr)) SetFocus(*target);
}

void Morvo3OK::SSTab1_DblClick()
{
    if (Control* target = focusTarget(SSTab1.Tab, &Text11)) SetFocus(*target);
}

void Morvo3OK::SSTab1_LostFocus()
{
    Ustaw_liczbe_przyp();
    // The bolts picture is redrawn only when leaving the tab strip while the bolts page is shown.
    if (SSTab1.Tab == kBoltsPage) Rysuj_P1();
}

void Morvo3OK::Text1_LostFocus() { Ustaw_liczbe_przyp(); }

void Morvo3OK::Text11_Change() { Rysuj_P1(); }

void Morvo3OK::Text12_Change() { Rysuj_P1(); }

void Morvo3OK::Jezyk_Click(int index)
{
    morvo::Jezyk_Click(index, k.Jezyk, Jezyk_wczytany, [this] { Czytaj_jezyk(); });
}

void Morvo3OK::optRTF_Click(int index) { morvo::optRTF_Click(index, k.Tryb_RTF); }

void Morvo3OK::cmbStal_LostFocus() { morvo::cmbStal_LostFocus(cmbStal, k.Nrstali); }

void Morvo3OK::cmbBeton_LostFocus()
{
    // A list with no selection leaves the concrete, Eb and n as they were.
    if (cmbBeton.ListIndex() < 0) return;
    k.Nrbetonu = static_cast<Integer>(cmbBeton.ListIndex() + 1);
    k.Eb = ringConcreteClass(k.Nrbetonu)->Eb;
    // With a computed n, n follows the new Eb; with n typed in, the n dialog opens so that it can
    // be checked.
    if (Wsp_n[0].Value) Ustaw_n_obliczone();
    else Okno_wsp_n();
}

void Morvo3OK::Wsp_n_Click(int index)
{
    morvo::Wsp_n_Click(index, k.Tryb_n, [this] { Ustaw_n_obliczone(); }, [this] { Okno_wsp_n(); });
}

void Morvo3OK::cmdKoniec_Click()
{
    if (Zapisz_konfiguracje()) Unload();
}

void Morvo3OK::Czytaj_jezyk()
{
    const bool read = morvo::Czytaj_jezyk(k, programDir_);
    Jezyk_wczytany = k.Jezyk;
    if (!read) s_.messageBox.show(Message(kLanguageFileMissing, MsgIcon::Exclamation, kTitle));
}

// n = Es / Eb, not rounded.
void Morvo3OK::Ustaw_n_obliczone()
{
    // For example, with Eb 30000, n is about 6.8333 and the field shows it in the "###.##" format.
    k.n_Eb = kEs / k.Eb;
    Text2.Text = formatNumber(k.n_Eb, "###.##");
}

void Morvo3OK::Okno_wsp_n() { s_.display.showModal(morvoPon_.get()); }

// The case count from Text1, at most 6. A text that is not a count from 0 up is refused: the
// previous count stays, and the field and the load rows show it.
void Morvo3OK::Ustaw_liczbe_przyp()
{
    takeCaseCount(Text1, k.Liczba_przyp, s_.messageBox, MsgIcon::Exclamation);
    for (int row = 0; row < kLoadRows; ++row) {
        // For example, with a count of 2, rows 0 and 1 are enabled and the remaining rows are
        // disabled.
        const bool enabled = row < k.Liczba_przyp;
        for (auto* column : {&Text6, &Text7, &Text5}) (*column)[row].Enabled = enabled;
    }
}

// The ring fields as the settings keep them; a field that holds no value the ring can have
// keeps the value of the last calculation or of the settings.
void Morvo3OK::takeRingFields()
{
    const auto take = [](const TextBox& field, Single& target, bool zeroAllowed) {
        const auto value = parseNumber(field.Text);
        // Values above 1e9 are refused. Zero is accepted only for the inner radius, so "0" in
        // Text3 keeps R_zewn but "0" in Text4 sets R_wewn to 0.
        if (value && *value <= 1e9 && (*value > 0 || (zeroAllowed && *value == 0)))
            target = static_cast<Single>(*value);
    };
    take(Text3, k.R_zewn, false);
    take(Text4, k.R_wewn, true);
    take(Text11, k.R_srub, false);
    k.Nr_fi = static_cast<Integer>(cmbFi.ListIndex() + 1);
    const auto bolts = parseNumber(Text12.Text);
    // Rounded as toInteger rounds.
    if (bolts && kRingBoltCountRange.contains(std::nearbyint(*bolts))) k.Liczba_srub = toInteger(*bolts);
}

bool Morvo3OK::Zapisz_konfiguracje()
{
    const auto failed = writeSettings(true);
    // When the write fails, endWithoutSavingSettings decides whether closing goes ahead.
    return !failed || endWithoutSavingSettings(s_.messageBox, *failed, kTitle);
}

void Morvo3OK::endWithoutAsking()
{
    // Ends the program even if the settings cannot be written, and a failed print is not reported.
    writeSettings(false);
    s_.display.endProgram();
}

std::optional<FileWriteError> Morvo3OK::writeSettings(bool tellFailedPrint)
{
    // With no readable print result, the page number stays as it is.
    if (const auto printed = readPrintResult(work_.dir())) {
        // A failure the print utility told itself is not told again.
        if (printed->wynik <= 0 && !utilityToldTheUser(printed->wynik)) {
            if (tellFailedPrint) s_.messageBox.show(Message("Złe zakonczenie wydruku"));
        } else if (printed->nr_nast >= 1) {
            k.Strona = printed->nr_nast;
        }
    }
    // The fields are taken after the page update and before the write, so the saved settings hold
    // both.
    takeRingFields();
    try {
        writeRingSettings(k, programDir_);
        return std::nullopt;
    } catch (const FileWriteError& error) {
        // The failure is returned instead of thrown, so each caller decides whether to ask the
        // user or ignore it.
        return error;
    }
}

}  // namespace morvo
