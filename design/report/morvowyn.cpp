#include "report/morvowyn.h"

#include "canvas/picture_renderer.h"
#include "common/messages.h"
#include "common/print_result.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "input/settings_file.h"
#include "report/artwork.h"
#include "report/case_sketch.h"
#include "report/page_description.h"
#include "report/rtf_export.h"
#include "report/text_export.h"
#include "report/word_export.h"
#include "runtime/conversions.h"
#include "text/text_file.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace morvo {

namespace {

constexpr const char* kTitle = "Morvo 2005 Pr";
constexpr const char* kPreviewMetafile = "$a1.emf";
constexpr const char* kPreviewPicture = "Morvodes_podglad.bmp";
constexpr const char* kGeneralDrawingCopy = "morvoogol.bmp";
constexpr const char* kAnchorSketchFile = "Szkick.bmp";
constexpr int kPageNumberPanel = 1, kCheckPanel = 2, kProjectPanel = 3, kFootingPanel = 4;
constexpr Single kFirstPreviewHeight = 2400;
constexpr Single kScrollMargin = 25;

std::tm now()
{
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::optional<std::string> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void copyPicture(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code failed;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failed);
}

}  // namespace

MorvoWyn::MorvoWyn(MorvoK& state, const ResultsServices& services, Form& inputForm,
                   const ListControl& steelList, std::filesystem::path programDir)
    : Form("MorvoWyn"),
      k(state),
      s_(services),
      inputForm_(inputForm),
      steelList_(steelList),
      programDir_(std::move(programDir)),
      grubBla_([this] { return std::make_unique<Grub_bla>(k, s_.forms, imlGrbla, Picture9, programDir_); }),
      doborMorvo_([this] { return std::make_unique<Dobor_morvo>(k, s_.forms, imlKotwy, programDir_); })
{
    Caption = "WY N I K I";
    Geometry.Width = pixels(0, 0, 840, 0).width;
    Geometry.Height = pixels(0, 0, 0, 640).height;
    add(Picture1, "Picture1", pixels(0, 0, 820, 616));
    add(Picture2, "Picture2", pixels(0, 0, 820, 160), &Picture1);
    add(VScroll, "VScroll", pixels(820, 0, 20, 616));
    add(Picture3, "Picture3", pixels(0, 0, 10, 10));
    add(Picture4, "Picture4", pixels(0, 0, 10, 10));
    add(Picture5, "Picture5", Bounds{0, 0, static_cast<Single>(kCaseSketchWidth), static_cast<Single>(kCaseSketchHeight)});
    add(StatusBar1, "StatusBar1", pixels(0, 616, 840, 24));
    StatusBar1.Panels = {{"", pixels(0, 0, 40, 0).width}, {"", pixels(0, 0, 100, 0).width},
                         {"", pixels(0, 0, 200, 0).width}, {"", 0}, {"", pixels(0, 0, 220, 0).width}};
    imlRysunki.add(programDir_ / kGeneralDrawingFile);
    for (AnchorKind kind : kAnchorKinds) imlKotwy.add(programDir_ / anchorDrawingFile(kind));
    for (int i = 0; i < Grub_bla::kSketches; ++i) {
        add(Picture9[i], indexed("Picture9", i), pixels(0, 0, 10, 10)).Visible = false;
        imlGrbla.add(programDir_ / plateCaseDrawingFile(i + 1));
    }

    addMenu(mnuPlik, "mnuPlik").Caption = "&Plik";
    addMenu(mnuNrstrony, "mnuNrstrony", &mnuPlik).Caption = "Zmień nr &strony";
    addMenu(mnuZapiszdoc, "mnuZapiszdoc", &mnuPlik).Caption = "Zapisz jako dokum. &Word'a";
    mnuZapiszdoc.Visible = mnuZapiszdoc.Enabled = false;
    addMenu(mnuZapiszrtf, "mnuZapiszrtf", &mnuPlik).Caption = "Zapisz jako &RTF";
    addMenu(mnuZapiszEMF, "mnuZapiszEMF", &mnuPlik).Caption = "Zapisz jako &EMF";
    addMenu(mnuZapisztxt, "mnuZapisztxt", &mnuPlik).Caption = "Zapisz jako &txt";
    addMenu(mnuDrukuj, "mnuDrukuj", &mnuPlik).Caption = "&Drukuj";
    addMenu(mnuDrukuj2, "mnuDrukuj2", &mnuPlik).Caption = "Dr&ukuj...";
    addMenu(mnuKoniec2, "mnuKoniec2", &mnuPlik).Caption = "&Zakończ";
    addMenu(mnuTytul, "mnuTytul").Caption = "&Tytuł";
    addMenu(mnuPowrot, "mnuPowrot").Caption = "&Powrót";
    addMenu(mnuDalsze_obl, "mnuDalsze_obl").Caption = "&Szczegóły";
    mnuDalsze_obl.Visible = mnuDalsze_obl.Enabled = false;
    addMenu(mnuGrub_blachy, "mnuGrub_blachy", &mnuDalsze_obl).Caption = "Grubość blachy";
    addMenu(mnuDobor_kotwy, "mnuDobor_kotwy", &mnuDalsze_obl).Caption = "Dobór kotwy";
    addMenu(mnuKoniec, "mnuKoniec").Caption = "&Koniec";
    addMenu(mnuPomoc, "mnuPomoc").Caption = "Pomo&c";
    connectHandlers();
}

void MorvoWyn::connectHandlers()
{
    mnuNrstrony.Click = [this] { mnuNrstrony_Click(); };
    mnuZapiszEMF.Click = [this] { mnuZapiszEMF_Click(); };
    mnuZapiszrtf.Click = [this] { mnuZapiszrtf_Click(); };
    mnuZapisztxt.Click = [this] { mnuZapisztxt_Click(); };
    mnuZapiszdoc.Click = [this] { mnuZapiszdoc_Click(); };
    mnuDrukuj.Click = [this] { mnuDrukuj_Click(); };
    mnuDrukuj2.Click = [this] { mnuDrukuj2_Click(); };
    mnuKoniec2.Click = [this] { mnuKoniec_Click(); };
    mnuTytul.Click = [this] { mnuTytul_Click(); };
    mnuPowrot.Click = [this] { mnuPowrot_Click(); };
    mnuDalsze_obl.Click = [this] { mnuDalsze_obl_Click(); };
    mnuGrub_blachy.Click = [this] { mnuGrub_blachy_Click(); };
    mnuDobor_kotwy.Click = [this] { mnuDobor_kotwy_Click(); };
    mnuKoniec.Click = [this] { mnuKoniec_Click(); };
    mnuPomoc.Click = [this] { mnuPomoc_Click(); };
    VScroll.Change = [this] { VScroll_Change(); };
    StatusBar1.PanelClick = [this](int panel) { StatusBar1_PanelClick(panel); };
}

void MorvoWyn::Form_Load()
{
    Centruj_forme(Geometry, s_.forms.screen);
    const auto& steels = steelList_.List();
    const std::size_t steel = static_cast<std::size_t>(std::max<int>(k.Nrstali, 1) - 1);
    buildReportBlocks(report, k, steel < steels.size() ? steels[steel] : std::string());
    switch (k.Tryb_RTF) {
    case 0: mnuZapiszrtf.Caption = "Zapisz jako RTF"; mnuZapiszrtf.Enabled = false; break;
    case 1: mnuZapiszrtf.Caption = "Zapisz jako RTF (MSWord)"; mnuZapiszrtf.Enabled = true; break;
    case 2: mnuZapiszrtf.Caption = "Zapisz jako RTF (StarOffice)"; mnuZapiszrtf.Enabled = true; break;
    default: break;
    }
    inputForm_.Hide();
    setStatusPanel(kCheckPanel, k.Sruby_ok && k.Wynik_jest ? "OK" : " Przekroczone naprezenia !! ");
    setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(k.Strona));
    setStatusPanel(kProjectPanel, k.Naz_proj);
    setStatusPanel(kFootingPanel, report.Ozn_stopy);
    layOutPreview(false);
    Picture2.canvas().Cls();
    Picture3.Visible = Picture4.Visible = Picture5.Visible = false;
    copyPicture(imlRysunki.ListImages(1), programDir_ / kGeneralDrawingCopy);
    saveCaseSketches();
    Naglowek();
    Podglad_z_pliku = !s_.system.ntFamily();
    if (Zapisz_wyd()) renderPreview();
    mnuDalsze_obl.Visible = mnuDalsze_obl.Enabled = true;
}

void MorvoWyn::saveCaseSketches()
{
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        if (k.Calk_sc[n]) continue;
        k.Nr_przyp = static_cast<Integer>(n);
        Szkic_przypadku(Picture5.canvas(), k, report);
        try {
            SavePicture(Picture5.canvas(), programDir_ / caseSketchFileName(n), s_.forms.renderer);
        } catch (const FileWriteError& error) {
            s_.forms.messageBox.show(Message(error.what(), MsgIcon::Exclamation, kTitle));
        }
        Picture5.canvas().Cls();
    }
}

// The preview picture fills the window's width; the scroll bar moves it up and down over the
// height of the picture shown.
void MorvoWyn::layOutPreview(bool afterRender)
{
    const Single clientHeight = Geometry.Height - StatusBar1.Height;
    Picture1.Left = Picture1.Top = 0;
    Picture1.Width = Geometry.Width - VScroll.Width;
    Picture1.Height = clientHeight;
    Picture2.Left = Picture2.Top = 0;
    Picture2.Width = Picture1.Width;
    if (!afterRender) Picture2.Height = kFirstPreviewHeight;
    VScroll.Left = Picture1.Width;
    VScroll.Top = 0;
    VScroll.Height = Picture1.Height - kScrollMargin;
    VScroll.Max = std::max<Long>(0, static_cast<Long>(std::lround(Picture2.Height - Picture1.Height + kScrollMargin)));
    VScroll.LargeChange = std::max<Long>(1, static_cast<Long>(Picture1.Height));
    VScroll.SmallChange = std::max<Long>(1, static_cast<Long>(Picture1.Height / 10));
    VScroll.Value = std::min(VScroll.Value, VScroll.Max);
    VScroll.Enabled = Picture1.Height < Picture2.Height;
    VScroll_Change();
}

void MorvoWyn::VScroll_Change() { Picture2.Top = -static_cast<Single>(VScroll.Value); }

void MorvoWyn::setStatusPanel(int panel, const std::string& text) { StatusBar1.Panels[panel].Text = text; }

void MorvoWyn::Nazwa_zadania()
{
    InputRequest request("Podaj oznaczenie stopy (max 32 znaki)", kTitle, report.Ozn_stopy);
    request.left = 220;
    request.top = 300;
    if (const auto answer = s_.forms.inputBox.ask(request)) report.Ozn_stopy = footingLabel(*answer);
    setStatusPanel(kFootingPanel, report.Ozn_stopy);
}

void MorvoWyn::Naglowek()
{
    Nazwa_zadania();
    buildHeader(report, k, now());
}

bool MorvoWyn::Zapisz_wyd()
{
    try {
        if (k.Ile_dobor >= 1 && k.Typ_kotwy >= 1 && k.Typ_kotwy <= imlKotwy.count())
            copyPicture(imlKotwy.ListImages(k.Typ_kotwy), programDir_ / kAnchorSketchFile);
        morvo::Zapisz_wyd(report, k, programDir_);
        return true;
    } catch (const FileWriteError& error) {
        s_.forms.messageBox.show(Message(error.what(), MsgIcon::Critical, kTitle));
        return false;
    }
}

bool MorvoWyn::writeJob(PrintMode mode)
{
    try {
        writePrintJob(programDir_, mode, k.Strona);
        return true;
    } catch (const FileWriteError& error) {
        s_.forms.messageBox.show(Message(error.what(), MsgIcon::Critical, kTitle));
        return false;
    }
}

bool MorvoWyn::runPrintUtility()
{
    const auto outcome = s_.programs.run(programDir_ / kPrintUtilityName,
                                         {(programDir_ / kPrintJobFileName).string()});
    if (outcome == ProgramRunner::Outcome::Ended) return true;
    s_.forms.messageBox.show(Message(outcome == ProgramRunner::Outcome::NotStarted
                                         ? "Nie można uruchomić programu drukującego Q17_drk."
                                         : "Program drukujący Q17_drk nie zakończył pracy i został zatrzymany.",
                                     MsgIcon::Critical, kTitle));
    return false;
}

// The command files are written; the job and the run give the picture of Picture2.
void MorvoWyn::renderPreview()
{
    const PrintMode mode = Podglad_z_pliku ? PrintMode::PreviewToMetafile : PrintMode::PreviewToClipboard;
    if (!writeJob(mode)) return;
    if (!Podglad_z_pliku) s_.clipboard.clear();
    if (!runPrintUtility()) return;
    const auto metafile = previewMetafile();
    const auto picture = metafile ? s_.metafiles.render(*metafile) : std::nullopt;
    if (!picture) {
        s_.forms.messageBox.show(
            Message("Program drukujący nie dostarczył obrazu podglądu.", MsgIcon::Exclamation, kTitle));
        return;
    }
    try {
        writeBmp(programDir_ / kPreviewPicture, *picture);
    } catch (const FileWriteError& error) {
        s_.forms.messageBox.show(Message(error.what(), MsgIcon::Exclamation, kTitle));
        return;
    }
    Picture2.Picture = programDir_ / kPreviewPicture;
    Picture2.Height = static_cast<Single>(picture->height) * kTwipsPerPixel;
    layOutPreview(true);
}

std::optional<std::string> MorvoWyn::previewMetafile()
{
    if (!Podglad_z_pliku) return s_.clipboard.enhancedMetafile();
    const auto file = programDir_ / kPreviewMetafile;
    auto bytes = readBytes(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return bytes;
}

// Print and metafile commands: the header anew, the job, the command files, the run. A failed
// job is told with the utility's result; a cancelled one (0) is not.
void MorvoWyn::printJob(PrintMode mode)
{
    Naglowek();
    if (!writeJob(mode) || !Zapisz_wyd() || !runPrintUtility()) return;
    const auto result = readPrintResult(programDir_);
    if (result && result->wynik >= 0) return;
    s_.forms.messageBox.show(Message(
        result ? "Program drukujący zakończył pracę z błędem (wynik " +
                     formatNumber(static_cast<double>(result->wynik), "0") + ")."
               : std::string("Program drukujący nie zapisał wyniku pracy."),
        MsgIcon::Critical, mode == PrintMode::PrintWithDialog ? "Morvo Pr" : kTitle));
}

void MorvoWyn::mnuDrukuj_Click() { printJob(PrintMode::PrintDefault); }

void MorvoWyn::mnuDrukuj2_Click() { printJob(PrintMode::PrintWithDialog); }

void MorvoWyn::mnuZapiszEMF_Click() { printJob(PrintMode::SaveMetafiles); }

// The save dialog of an export: nothing when the user cancels.
std::optional<std::string> MorvoWyn::askExportFile(const std::string& title, const std::string& extension)
{
    SaveFileRequest request;
    request.title = title;
    request.fileName = "Wyniki";
    request.defaultExtension = extension;
    request.filters = {{"plik wyników (*." + extension + ")", "*." + extension}, {"wszystkie pliki (*.*)", "*.*"}};
    request.overwritePrompt = true;
    return s_.saveFile.ask(request);
}

// The export is written whole or, when that fails, not at all, and the user is told.
bool MorvoWyn::saveExport(const std::string& file, const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const FileWriteError&) {
        s_.forms.messageBox.show(Message("Nie można zapisać pliku \"" + file + "\".", MsgIcon::Critical, kTitle));
        return false;
    }
}

void MorvoWyn::mnuZapiszrtf_Click()
{
    if (k.Tryb_RTF != 1 && k.Tryb_RTF != 2) return;
    const auto file = askExportFile("Podaj nazwę pliku w formacie rtf", "rtf");
    if (!file) return;
    saveExport(*file, [&] {
        writeTextLines(*file, rtfReport(report, k, static_cast<RtfStyle>(k.Tryb_RTF), now(), programDir_));
    });
}

void MorvoWyn::mnuZapisztxt_Click()
{
    if (const auto file = askExportFile("Podaj nazwę pliku tekstowego", "txt"))
        saveExport(*file, [&] { writeTextLines(*file, textReport(report, k)); });
}

// The document is built first, then saved under the name the user gives.
void MorvoWyn::mnuZapiszdoc_Click()
{
    const auto document = s_.words.addDocument();
    try {
        buildWordReport(*document, report, k, programDir_);
    } catch (const WordProcessorError& error) {
        s_.forms.messageBox.show(Message(std::string("Nie można utworzyć dokumentu.\r\n") + error.what(),
                                         MsgIcon::Critical, kTitle));
        return;
    }
    const auto file = askExportFile("Podaj nazwę dokumentu Word'a", "doc");
    if (!file || !saveExport(*file, [&] { document->saveAs(*file); })) return;
    document->close();
    s_.forms.messageBox.show(Message("    Zaleca się otwieranie dokumentu\r\n       z czcionką o wysokości '8'  i\r\n"
                                     "widokiem ustawionym na 'Układ strony'",
                                     MsgIcon::None, "Dokument Word'a"));
}

// A whole page number from 1 to 9999; nothing when the user cancels or gives none.
std::optional<Integer> MorvoWyn::askPageNumber()
{
    const auto answer = s_.forms.inputBox.ask(InputRequest("Podaj nr strony", kTitle, std::to_string(k.Strona)));
    if (!answer) return std::nullopt;
    const auto page = parseNumber(*answer);
    if (!page || *page != std::floor(*page) || *page < 1 || *page > 9999) {
        s_.forms.messageBox.show(Message(kNotANumber, MsgIcon::Critical, kTitle));
        return std::nullopt;
    }
    return static_cast<Integer>(*page);
}

void MorvoWyn::mnuNrstrony_Click()
{
    if (const auto page = askPageNumber()) {
        k.Strona = *page;
        setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(k.Strona));
    }
    Naglowek();
}

void MorvoWyn::mnuTytul_Click()
{
    Picture2.canvas().font.size = 10;
    Naglowek();
}

void MorvoWyn::StatusBar1_PanelClick(int panel)
{
    if (panel == kPageNumberPanel) {
        if (const auto page = askPageNumber()) {
            k.Strona = *page;
            setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(k.Strona));
        }
    } else if (panel == kProjectPanel) {
        if (const auto name = s_.forms.inputBox.ask(InputRequest("Podaj nazwe projektu", kTitle, k.Naz_proj))) {
            k.Naz_proj = *name;
            setStatusPanel(kProjectPanel, k.Naz_proj);
        }
    } else if (panel == kFootingPanel) {
        Nazwa_zadania();
    }
    // The header shows the edited name and label at once.
    buildHeader(report, k, now());
    if (Zapisz_wyd()) renderPreview();
}

void MorvoWyn::mnuDalsze_obl_Click()
{
    mnuGrub_blachy.Enabled = k.Wynik_jest && k.Ile_blachy == 0;
    mnuDobor_kotwy.Enabled = k.Sruby_ok && k.Ile_dobor == 0;
}

// The dialog leaves its block and sketches, or nothing; the report is written and shown anew.
void MorvoWyn::mnuGrub_blachy_Click()
{
    s_.forms.display.showModal(grubBla_.get());
    renderAfterDetail();
}

// Without a bolt in tension there is no anchor to choose.
void MorvoWyn::mnuDobor_kotwy_Click()
{
    if (k.Nr_max_S < 1 || k.Nr_max_S > k.Liczba_srub) {
        s_.forms.messageBox.show(Message("Żadna śruba nie jest rozciągana - nie ma kotwy do doboru.",
                                         MsgIcon::None, kTitle));
        return;
    }
    s_.forms.display.showModal(doborMorvo_.get());
    renderAfterDetail();
}

void MorvoWyn::renderAfterDetail()
{
    if (!Zapisz_wyd()) return;
    Picture2.canvas().Cls();
    renderPreview();
}

void MorvoWyn::mnuPomoc_Click() { s_.help.show(programDir_ / kHelpFileName, kResultsHelpContext); }

void MorvoWyn::mnuPowrot_Click()
{
    Hide();
    Unload();
}

// Leaving the window by its menu or its close box goes back to the input form, unless the
// program ends.
void MorvoWyn::Form_Unload()
{
    if (ending_) return;
    report.Ozn_stopy.clear();
    mnuDalsze_obl.Visible = mnuDalsze_obl.Enabled = false;
    if (const auto page = nextPageAfterPrint(programDir_)) k.Strona = *page;
    s_.forms.display.show(inputForm_);
}

// Ends the program once the settings are saved; a failed save is told and nothing ends, so
// the settings are not lost.
void MorvoWyn::mnuKoniec_Click()
{
    try {
        Zapisz_konfiguracje(k, programDir_, programDir_);
    } catch (const FileWriteError&) {
        s_.forms.messageBox.show(Message("Nie można zapisać ustawień w pliku Morvo.cfg. Program nie "
                                         "zostanie zamknięty, aby ich nie utracić.",
                                         MsgIcon::Critical, kTitle + std::string(" - Błąd")));
        return;
    }
    ending_ = true;
    Hide();
    Unload();
    s_.forms.display.endProgram();
}

}  // namespace morvo
