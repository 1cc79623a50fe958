/*
 * The results window of the main program. On load it builds the report blocks, writes the general
 * drawing, the case sketches and the report files into the work folder, and shows the page
 * preview. Its menus rebuild the header, print, export to RTF, text or Word, change the page
 * number, and open the plate-thickness and anchor-selection dialogs, after which the report is
 * written and shown again. The shared state k is read and changed throughout. Zapisz_wyd rewrites
 * the work files before every preview here and is handed to each print run.
 */
#include "report/morvowyn.h"

#include "canvas/picture_renderer.h"
#include "common/check_verdict.h"
#include "common/file_messages.h"
#include "common/messages.h"
#include "common/print_result.h"
#include "common/report_files.h"
#include "common/shared_procedures.h"
#include "input/settings_file.h"
#include "report/artwork.h"
#include "report/case_sketch.h"
#include "report/page_description.h"
#include "report/rtf_export.h"
#include "report/text_export.h"
#include "report/word_export.h"
#include "text/text_file.h"

namespace morvo {

namespace {

constexpr const char* kTitle = kProgramTitle;
constexpr const char* kPreviewPicture = "Morvodes_podglad.bmp";
constexpr const char* kGeneralDrawingCopy = "morvoogol.bmp";

}  // namespace

MorvoWyn::MorvoWyn(MorvoK& state, const ResultsServices& services, Form& inputForm,
                   const ListControl& steelList, std::filesystem::path programDir, const WorkFiles& work)
    : ResultsWindow("MorvoWyn", services, std::move(programDir), work, kTitle, kMainCommandFiles,
                    kPreviewPicture),
      k(state),
      inputForm_(inputForm),
      steelList_(steelList),
      grubBla_([this] { return std::make_unique<Grub_bla>(k, s_.forms, imlGrbla, Picture9, work_); }),
      doborMorvo_([this] { return std::make_unique<Dobor_morvo>(mainAnchorChoice(k), s_.forms, imlKotwy, work_); })
{
    add(Picture3, "Picture3", pixels(0, 0, 10, 10));
    add(Picture4, "Picture4", pixels(0, 0, 10, 10));
    // Picture5 is sized in twips to the case-sketch size, because Szkic_przypadku scales its
    // drawing to the picture's device size.
    add(Picture5, "Picture5", Bounds{0, 0, static_cast<Single>(kCaseSketchWidth), static_cast<Single>(kCaseSketchHeight)});
    imlRysunki.add(programDir_ / kGeneralDrawingFile);
    // There is one hidden Picture9 and one plate-case drawing per sketch of the thickness dialog.
    // Drawings are numbered from 1, so index i loads file i + 1.
    for (int i = 0; i < Grub_bla::kSketches; ++i) {
        add(Picture9[i], indexed("Picture9", i), pixels(0, 0, 10, 10)).Visible = false;
        imlGrbla.add(programDir_ / plateCaseDrawingFile(i + 1));
    }

    addMenu(mnuPlik, "mnuPlik").Caption = "&Plik";
    addMenu(mnuNrstrony, "mnuNrstrony", &mnuPlik).Caption = "Zmień nr &strony";
    addMenu(mnuZapiszdoc, "mnuZapiszdoc", &mnuPlik).Caption = "Zapisz jako dokum. &Word'a";
    // The Word export stays hidden and disabled, though its handler is still connected.
    mnuZapiszdoc.Visible = mnuZapiszdoc.Enabled = false;
    addMenu(mnuZapiszrtf, "mnuZapiszrtf", &mnuPlik).Caption = "Zapisz jako &RTF";
    addMenu(mnuZapiszEMF, "mnuZapiszEMF", &mnuPlik).Caption = "Zapisz jako &EMF";
    addMenu(mnuZapisztxt, "mnuZapisztxt", &mnuPlik).Caption = "Zapisz jako &txt";
    addMenu(mnuDrukuj, "mnuDrukuj", &mnuPlik).Caption = "&Drukuj";
    addMenu(mnuDrukuj2, "mnuDrukuj2", &mnuPlik).Caption = "Dr&ukuj...";
    addMenu(mnuKoniec2, "mnuKoniec2", &mnuPlik).Caption = "&Zakończ";
    addMenu(mnuTytul, "mnuTytul").Caption = "&Tytuł";
    addMenu(mnuPowrot, "mnuPowrot").Caption = "Po&wrót";
    addMenu(mnuDalsze_obl, "mnuDalsze_obl").Caption = "&Szczegóły";
    // Hidden until Form_Load has written and shown the report.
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
    // Both Zakończ and Koniec end the program through the same handler.
    mnuKoniec2.Click = [this] { mnuKoniec_Click(); };
    mnuTytul.Click = [this] { mnuTytul_Click(); };
    mnuPowrot.Click = [this] { mnuPowrot_Click(); };
    mnuDalsze_obl.Click = [this] { mnuDalsze_obl_Click(); };
    mnuGrub_blachy.Click = [this] { mnuGrub_blachy_Click(); };
    mnuDobor_kotwy.Click = [this] { mnuDobor_kotwy_Click(); };
    mnuKoniec.Click = [this] { mnuKoniec_Click(); };
    mnuPomoc.Click = [this] { mnuPomoc_Click(); };
    StatusBar1.PanelClick = [this](int panel) { StatusBar1_PanelClick(panel); };
}

void MorvoWyn::Form_Load()
{
    Centruj_forme(Geometry, s_.forms.screen);
    const auto& steels = steelList_.List();
    // Nrstali counts from 1. A value of 0 or less selects the first steel, and a number past the
    // end of the list gives an empty name.
    const std::size_t steel = static_cast<std::size_t>(std::max<int>(k.Nrstali, 1) - 1);
    buildReportBlocks(report, k, steel < steels.size() ? steels[steel] : std::string());
    setRtfEntry(mnuZapiszrtf, k.Tryb_RTF);
    inputForm_.Hide();
    setStatusPanel(kCheckPanel, checkStatus(checksHold(k.Sruby_ok, k.Wynik_jest)));
    setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(k.Strona));
    setStatusPanel(kProjectPanel, k.Naz_proj);
    setStatusPanel(kFootingPanel, report.Ozn_stopy);
    layOutPreview(false);
    Picture2.canvas().Cls();
    Picture3.Visible = Picture4.Visible = Picture5.Visible = false;
    bool saved = false;
    {
        // The busy pointer lasts only while the drawings are written, and is gone before Naglowek
        // asks for the footing label.
        const BusyPointer busy(s_.forms.display);
        saved = runs_.workFolderReady() && runs_.writeFile([this] {
            // The general drawing is copied from image 1 of imlRysunki, the only image the
            // constructor adds.
            work_.keepCopy(imlRysunki.ListImages(1), kGeneralDrawingCopy, kLargestShippedPicture);
            saveCaseSketches();
        });
    }
    Naglowek();
    Podglad_z_pliku = !s_.system.ntFamily();
    // A failure at either step shows the missing-preview picture instead. The Szczegóły menu
    // appears either way.
    if (!saved || !Zapisz_wyd()) showMissingPreview();
    else renderPreview(k.Strona);
    mnuDalsze_obl.Visible = mnuDalsze_obl.Enabled = true;
}

void MorvoWyn::saveCaseSketches()
{
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        // Cases with Calk_sc set get no sketch file here.
        if (k.Calk_sc[n]) continue;
        // Szkic_przypadku reads the case from k.Nr_przyp, so it is set here. After the loop it
        // holds the last case sketched.
        k.Nr_przyp = static_cast<Integer>(n);
        Szkic_przypadku(Picture5.canvas(), k, report);
        SavePicture(Picture5.canvas(), work_, caseSketchFileName(n), s_.forms.renderer);
        // Cleared so the next case is drawn on a blank picture.
        Picture5.canvas().Cls();
    }
}

void MorvoWyn::Nazwa_zadania()
{
    // Centred on the window that asks.
    const InputRequest request("Podaj oznaczenie stopy (max 32 znaki)", kTitle, report.Ozn_stopy);
    // A cancelled prompt keeps the old label; the panel is refreshed either way.
    if (const auto answer = s_.forms.inputBox.ask(request)) report.Ozn_stopy = footingLabel(*answer);
    setStatusPanel(kFootingPanel, report.Ozn_stopy);
}

void MorvoWyn::Naglowek()
{
    Nazwa_zadania();
    buildHeader(report, k, localNow());
}

bool MorvoWyn::Zapisz_wyd()
{
    // Returns false without writing when the work folder is not ready, or when writeFile reports a
    // failure.
    return runs_.workFolderReady() && runs_.writeFile([this] {
        // The anchor drawing is copied only once an anchor has been chosen and Typ_kotwy lies
        // within the image list, from 1 to its count.
        if (k.Ile_dobor >= 1 && k.Typ_kotwy >= 1 && k.Typ_kotwy <= imlKotwy.count())
            work_.keepCopy(imlKotwy.ListImages(k.Typ_kotwy), kAnchorSketchFileName, kLargestShippedPicture);
        morvo::Zapisz_wyd(report, k, work_.dir());
    });
}

// Print and metafile commands: the header anew, the job, the command files, the run.
void MorvoWyn::printJob(PrintMode mode)
{
    Naglowek();
    // Zapisz_wyd is passed as the step that writes the report files for the run, after the header
    // has been rebuilt with the current time.
    runs_.print(mode, k.Strona, [this] { return Zapisz_wyd(); }, "Morvo Pr");
}

void MorvoWyn::mnuDrukuj_Click() { printJob(PrintMode::PrintDefault); }

void MorvoWyn::mnuDrukuj2_Click() { printJob(PrintMode::PrintWithDialog); }

void MorvoWyn::mnuZapiszEMF_Click() { printJob(PrintMode::SaveMetafiles); }

void MorvoWyn::mnuZapiszrtf_Click()
{
    // Only styles 1 and 2 map onto RtfStyle; any other Tryb_RTF makes the entry do nothing.
    if (k.Tryb_RTF != 1 && k.Tryb_RTF != 2) return;
    const auto file = runs_.askExportFile("Podaj nazwę pliku w formacie rtf", "rtf");
    // The file is asked for before the work folder is checked.
    if (!file || !runs_.workFolderReady()) return;
    runs_.writeFile([&] {
        writeChosenTextLines(*file, rtfReport(report, k, static_cast<RtfStyle>(k.Tryb_RTF), work_.dir()));
    });
}

void MorvoWyn::mnuZapisztxt_Click()
{
    if (const auto file = runs_.askExportFile("Podaj nazwę pliku tekstowego", "txt"))
        runs_.writeFile([&] { writeChosenTextLines(*file, textReport(report, k)); });
}

// The document is built first, then saved under the name the user gives.
void MorvoWyn::mnuZapiszdoc_Click()
{
    if (!runs_.workFolderReady()) return;
    const auto document = s_.words.addDocument();
    try {
        // A word-processor failure while building ends the command with a message before any file
        // is asked for.
        buildWordReport(*document, report, k, work_.dir());
    } catch (const WordProcessorError& error) {
        s_.forms.messageBox.show(Message(std::string("Nie można utworzyć dokumentu.\r\n") + error.what(),
                                         MsgIcon::Critical, kTitle));
        return;
    }
    const auto file = runs_.askExportFile("Podaj nazwę dokumentu Word'a", "doc");
    if (!file || !runs_.writeFile([&] { document->saveAs(*file); })) return;
    // The document is closed and the advice shown only after a successful save.
    document->close();
    s_.forms.messageBox.show(Message("    Zaleca się otwieranie dokumentu\r\n       z czcionką o wysokości '8'  i\r\n"
                                     "widokiem ustawionym na 'Układ strony'",
                                     MsgIcon::None, "Dokument Word'a"));
}

void MorvoWyn::mnuNrstrony_Click()
{
    askPageNumber(k.Strona);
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
        askPageNumber(k.Strona);
    } else if (panel == kProjectPanel) {
        askProjectName(k.Naz_proj);
    } else if (panel == kFootingPanel) {
        Nazwa_zadania();
    }
    // The header shows the edited name and label at once.
    buildHeader(report, k, localNow());
    // The report is rewritten before the preview is redrawn; if writing fails, the current preview
    // stays.
    if (Zapisz_wyd()) renderPreview(k.Strona);
}

void MorvoWyn::mnuDalsze_obl_Click()
{
    // Worked out each time the menu opens: each detail can be run only while its count is still 0.
    mnuGrub_blachy.Enabled = k.Wynik_jest && k.Ile_blachy == 0;
    mnuDobor_kotwy.Enabled = checksHold(k.Sruby_ok, k.Wynik_jest) && k.Ile_dobor == 0;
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
    // Nr_max_S must name one of the bolts, from 1 to Liczba_srub.
    if (k.Nr_max_S < 1 || k.Nr_max_S > k.Liczba_srub) {
        s_.forms.messageBox.show(Message("Żadna śruba nie jest rozciągana - nie ma kotwy do doboru.",
                                         MsgIcon::None, kTitle));
        return;
    }
    Dobor_morvo& dialog = doborMorvo_.get();
    if (dialog.unloaded()) return;  // the thickness prompt was closed
    s_.forms.display.showModal(dialog);
    renderAfterDetail();
}

void MorvoWyn::renderAfterDetail()
{
    Picture2.canvas().Cls();
    if (!Zapisz_wyd()) showMissingPreview();
    else renderPreview(k.Strona);
}

// Leaving the window by its menu or its close box goes back to the input form, unless the
// program ends.
void MorvoWyn::Form_Unload()
{
    // mnuKoniec_Click sets ending_ before it unloads, so ending the program does not reopen the
    // input form.
    if (ending_) return;
    // The footing label is emptied and the details menu hidden again, as they were before
    // Form_Load.
    report.Ozn_stopy.clear();
    mnuDalsze_obl.Visible = mnuDalsze_obl.Enabled = false;
    // k.Strona moves on only when nextPageAfterPrint finds a next page in the work folder.
    if (const auto page = nextPageAfterPrint(work_.dir())) k.Strona = *page;
    s_.forms.display.show(inputForm_);
}

// Ends the program once the settings are saved; when they cannot be, the user is told why
// and chooses whether it ends without them.
void MorvoWyn::mnuKoniec_Click()
{
    try {
        // If writing fails, the user may cancel; the program then stays open with ending_ unset.
        Zapisz_konfiguracje(k, programDir_, work_.dir());
    } catch (const FileWriteError& error) {
        if (!endWithoutSavingSettings(s_.forms.messageBox, error, kProgramErrorTitle)) return;
    }
    ending_ = true;
    Hide();
    Unload();
    s_.forms.display.endProgram();
}

}  // namespace morvo
