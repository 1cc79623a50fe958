/*
 * Builds the ring program's results window. On load it hides the input form, asks for the footing
 * label and draws the ring sketch, plus one sketch for each load case with tension bolts, into
 * hidden picture boxes. It saves these sketches to the work folder, fills the report from the
 * shared MorvoKOK state and shows a preview rendered from freshly written command files. The menu
 * and status-bar commands edit header fields in that shared state, rebuild the header through
 * Naglowek, and then print, export or render again. Closing the window returns to the input form,
 * while the end command first saves the settings through the input form.
 */
#include "radial/morvowynok.h"

#include "canvas/picture_renderer.h"
#include "common/check_verdict.h"
#include "common/print_result.h"
#include "common/shared_procedures.h"
#include "radial/ring_exports.h"
#include "radial/ring_page_description.h"
#include "radial/ring_report_sketches.h"
#include "report/report_text.h"
#include "text/text_file.h"

#include <cmath>

namespace morvo {

namespace {

constexpr const char* kTitle = kRingProgramTitle;
constexpr const char* kPreviewPicture = "Morvorad_podglad.bmp";
// Used to place the input box. For example, on a 1920 × 1080 screen the box's left edge is
// floor(0.45 · 1920) = 864 and its top is floor(0.45 · 1080) = 486.
constexpr double kInputBoxPlace = 0.45;   // of the screen's width and height
constexpr const char* kRingHelpFileName = "Morvorad.html";

}  // namespace

MorvoWynOK::MorvoWynOK(MorvoKOK& state, const ResultsServices& services, Morvo3OK& inputForm,
                       std::filesystem::path programDir, const WorkFiles& work)
    : ResultsWindow("MorvoWynOK", services, std::move(programDir), work, kTitle, kRingCommandFiles,
                    kPreviewPicture),
      k(state),
      inputForm_(inputForm),
      doborMorvo_([this] {
          // The bolt is read from k each time the lambda is called, so the dialog works with the
          // bolt of the latest computation rather than the one present when this window was made.
          const auto ringBolt = [this] {
              return AnchorBolt{k.Fi_sruby, k.As_sruby, k.Stal_fd, k.Wsp_zak1, k.Wsp_zak2, 0};
          };
          // The steel number is passed as a function for the same reason; the language texts and
          // the anchor-block fields are handed over from the shared state.
          AnchorChoice choice{ringBolt,
                              [this] { return k.Nrstali; },
                              k.Teksty,
                              k.Linie_dobor,
                              k.Ile_dobor,
                              k.Typ_kotwy,
                              kTitle};
          return std::make_unique<Dobor_morvo>(std::move(choice), s_.forms, imlKotwy, work_);
      })
{
    helpFile_ = kRingHelpFileName;
    // The hidden boxes serve only as canvases for sketches that are saved to files.
    add(Picture4, "Picture4", pixels(0, 0, 10, 10)).Visible = false;
    // Picture5[i] belongs to load case i + 1, matching the n - 1 index used in buildReport.
    for (int i = 0; i < MorvoKOK::kMaxCases; ++i)
        add(Picture5[i], indexed("Picture5", i), pixels(0, 0, 10, 10)).Visible = false;

    addMenu(mnuPlik, "mnuPlik").Caption = "&Plik";
    addMenu(mnuNrstrony, "mnuNrstrony", &mnuPlik).Caption = "Zmień &nr strony";
    addMenu(mnuZapiszdoc, "mnuZapiszdoc", &mnuPlik).Caption = "Zapisz jako dokum. &Word'a";
    // The Word entry stays hidden and disabled, and connectHandlers gives it no Click handler.
    mnuZapiszdoc.Visible = mnuZapiszdoc.Enabled = false;
    addMenu(mnuZapiszEMF, "mnuZapiszEMF", &mnuPlik).Caption = "Zapisz jako &EMF";
    addMenu(mnuZapiszrtf, "mnuZapiszrtf", &mnuPlik).Caption = "Zapisz jako &RTF";
    addMenu(mnuZapisztxt, "mnuZapisztxt", &mnuPlik).Caption = "Zapisz jako &TXT";
    addMenu(mnuDrukuj, "mnuDrukuj", &mnuPlik).Caption = "&Drukuj";
    addMenu(mnuDrukujw, "mnuDrukujw", &mnuPlik).Caption = "D&rukuj...";
    addMenu(mnuKoniec2, "mnuKoniec2", &mnuPlik).Caption = "&Zakończ";
    addMenu(mnuTytul, "mnuTytul").Caption = "&Tytuł";
    addMenu(mnuPowrot, "mnuPowrot").Caption = "Po&wrót";
    addMenu(mnuDobor_kotwy, "mnuDobor_kotwy").Caption = "Dobór kotwy";
    addMenu(mnuKoniec, "mnuKoniec").Caption = "&Koniec";
    addMenu(mnuPomoc, "mnuPomoc").Caption = "Pomo&c";
    connectHandlers();
}

void MorvoWynOK::connectHandlers()
{
    mnuNrstrony.Click = [this] { mnuNrstrony_Click(); };
    mnuZapiszEMF.Click = [this] { mnuZapiszEMF_Click(); };
    mnuZapiszrtf.Click = [this] { mnuZapiszrtf_Click(); };
    mnuZapisztxt.Click = [this] { mnuZapisztxt_Click(); };
    mnuDrukuj.Click = [this] { mnuDrukuj_Click(); };
    mnuDrukujw.Click = [this] { mnuDrukujw_Click(); };
    // Both end entries go through the same handler, so either one saves the settings before the
    // program ends.
    mnuKoniec2.Click = [this] { mnuKoniec_Click(); };
    mnuTytul.Click = [this] { mnuTytul_Click(); };
    mnuPowrot.Click = [this] { mnuPowrot_Click(); };
    mnuDobor_kotwy.Click = [this] { mnuDobor_kotwy_Click(); };
    mnuKoniec.Click = [this] { mnuKoniec_Click(); };
    mnuPomoc.Click = [this] { mnuPomoc_Click(); };
    StatusBar1.PanelClick = [this](int panel) { StatusBar1_PanelClick(panel); };
}

// Asks the footing label, saves the sketches, builds the report and shows its preview. A step
// that fails tells the user and leaves the window usable with what was built, its preview area
// saying that the preview is missing.
void MorvoWynOK::Form_Load()
{
    Centruj_forme(Geometry, s_.forms.screen);
    mnuDobor_kotwy.Enabled = false;
    setRtfEntry(mnuZapiszrtf, k.Tryb_RTF);
    inputForm_.Hide();
    // The status panels are filled before the build so they show the current page, project and
    // label even if the build fails.
    setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(k.Strona));
    setStatusPanel(kProjectPanel, k.Naz_proj);
    setStatusPanel(kFootingPanel, k.Ozn_stopy);
    layOutPreview(false);
    Picture2.canvas().Cls();
    // The footing label is asked and the header built before the report body, so the rendered
    // preview carries that label.
    Naglowek();
    bool built = false;
    {
        const BusyPointer busy(s_.forms.display);
        built = buildReport();
    }
    // The anchor selection is offered only when both the bolt checks and the concrete-stress check
    // hold.
    const bool ok = checksHold(k.Sruby_ok, k.Wynik_jest);
    setStatusPanel(kCheckPanel, checkStatus(ok));
    mnuDobor_kotwy.Enabled = ok;
    Podglad_z_pliku = !s_.system.ntFamily();
    if (built) renderReport();
    else showMissingPreview();
    layOutPreview(true);
}

// The ring sketch, the report lines and the sketch of every case with tension bolts.
bool MorvoWynOK::buildReport()
{
    startRingSketch(Picture4.canvas(), kRingSketchMm);
    Szkic_pierscienia(Picture4.canvas(), k);
    // When the work folder is not ready, saved starts false and the short-circuit skips every
    // saveSketch call; the report lines are still built.
    bool saved = runs_.workFolderReady() && saveSketch(Picture4, kRingSketchFileName);
    const auto& steels = inputForm_.cmbStal.List();
    // Maps Nrstali 1..6 to list index 0..5. For example, Nrstali = 3 gives index 2, a value of 0
    // or less falls back to index 0, and an index past the list yields an empty steel name.
    const std::size_t steel = static_cast<std::size_t>(std::max<int>(k.Nrstali, 1) - 1);
    buildRingReport(report, k, steel < steels.size() ? steels[steel] : std::string());
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        // After the loop, Nr_przyp is left at Liczba_przyp.
        k.Nr_przyp = static_cast<Integer>(n);
        // A case is sketched only when its eccentricity passes the kern radius; for example, e =
        // 12 cm with R_rdzenia = 10 cm is sketched.
        if (k.hasTensionBolts(n)) {
            PictureBox& box = Picture5[n - 1];
            startRingSketch(box.canvas(), kCaseSketchMm);
            Szkic_przypadku(box.canvas(), k, n);
            // Once one save fails, saved stays false and the later sketches are drawn but no
            // longer saved.
            saved = saved && saveSketch(box, ringCaseSketchFileName(n));
        }
        buildCaseLines(report, k, n);
    }
    return saved;
}

bool MorvoWynOK::saveSketch(PictureBox& box, const std::string& file)
{
    return runs_.writeFile([&] { SavePicture(box.canvas(), work_, file, s_.forms.renderer); },
                           MsgIcon::Exclamation);
}

void MorvoWynOK::Nazwa_zadania()
{
    // The current label is the default answer; a cancelled box leaves k.Ozn_stopy unchanged, and
    // the panel is refreshed either way.
    InputRequest request("Podaj oznaczenie stopy (max 32 znaki)", kTitle, k.Ozn_stopy);
    const ScreenSize screen = s_.forms.screen.size();
    request.left = std::floor(kInputBoxPlace * screen.width);
    request.top = std::floor(kInputBoxPlace * screen.height);
    if (const auto answer = s_.forms.inputBox.ask(request)) k.Ozn_stopy = footingLabel(*answer);
    setStatusPanel(kFootingPanel, k.Ozn_stopy);
}

void MorvoWynOK::Naglowek()
{
    Nazwa_zadania();
    buildRingHeader(report.Nagl, k, localNow());
}

bool MorvoWynOK::Zapisz_wyd()
{
    // Without a ready work folder, this returns false and writes nothing.
    return runs_.workFolderReady() && runs_.writeFile([this] { writeRingCommandFiles(report, k, work_.dir()); });
}

void MorvoWynOK::renderReport()
{
    // If the command files cannot be written, the preview area says the preview is missing instead
    // of showing stale output.
    if (!Zapisz_wyd()) showMissingPreview();
    else renderPreview(k.Strona);
}

// Print and metafile commands: the header anew, the job, the command files, the run.
void MorvoWynOK::printJob(PrintMode mode)
{
    Naglowek();
    // Zapisz_wyd is passed as a function, so the command files are written from the header just
    // rebuilt, at the point the print run needs them.
    runs_.print(mode, k.Strona, [this] { return Zapisz_wyd(); }, "Morvo Ok");
}

void MorvoWynOK::mnuDrukuj_Click() { printJob(PrintMode::PrintDefault); }

void MorvoWynOK::mnuDrukujw_Click() { printJob(PrintMode::PrintWithDialog); }

void MorvoWynOK::mnuZapiszEMF_Click() { printJob(PrintMode::SaveMetafiles); }

// The footing label asked when there is none goes into the header at once.
void MorvoWynOK::mnuZapiszrtf_Click()
{
    // Only RTF styles 1 and 2 export; any other value makes this entry do nothing.
    if (k.Tryb_RTF != 1 && k.Tryb_RTF != 2) return;
    if (k.Ozn_stopy.empty()) {
        Nazwa_zadania();
        // Only the label slot of the header is replaced, so the label is not asked for a second
        // time.
        report.Nagl[7] = k.Ozn_stopy;
    }
    const auto file = runs_.askExportFile("Podaj nazwę pliku w formacie rtf", "rtf");
    // The file name is asked before the work folder is checked, so a missing folder ends the
    // command after the question.
    if (!file || !runs_.workFolderReady()) return;
    runs_.writeFile([&] {
        writeChosenTextLines(*file, ringRtfReport(report, k, static_cast<RtfStyle>(k.Tryb_RTF), localNow(), work_.dir()));
    });
}

void MorvoWynOK::mnuZapisztxt_Click()
{
    if (k.Ozn_stopy.empty()) {
        Nazwa_zadania();
        Naglowek();
    }
    if (const auto file = runs_.askExportFile("Podaj nazwę pliku tekstowego", "txt"))
        runs_.writeFile([&] { writeChosenTextLines(*file, ringTextReport(report, k)); });
}

void MorvoWynOK::mnuNrstrony_Click()
{
    askPageNumber(k.Strona);
    Naglowek();
}

void MorvoWynOK::mnuTytul_Click()
{
    Picture2.canvas().font.size = 10;
    Nazwa_zadania();
    Naglowek();
}

void MorvoWynOK::StatusBar1_PanelClick(int panel)
{
    if (panel == kPageNumberPanel) {
        askPageNumber(k.Strona);
        Naglowek();
    } else if (panel == kProjectPanel) {
        askProjectName(k.Naz_proj);
        Naglowek();
    } else if (panel == kFootingPanel) {
        Nazwa_zadania();
        Naglowek();
    }
    // Every panel click renders again, including clicks on panels other than these three.
    renderReport();
}

// An accepted anchor adds its block, and the entry stays disabled for this window.
void MorvoWynOK::mnuDobor_kotwy_Click()
{
    Dobor_morvo& dialog = doborMorvo_.get();
    if (dialog.unloaded()) return;  // the thickness prompt was closed
    s_.forms.display.showModal(dialog);
    // A count above zero means an anchor block was accepted.
    if (k.Ile_dobor > 0) mnuDobor_kotwy.Enabled = false;
    Picture2.canvas().Cls();
    renderReport();
}

// Leaving the window by its menu or its close box goes back to the input form, unless the
// program ends. The input form's fields take the page after the last one printed and the
// project name as edited here, which its next computation reads.
void MorvoWynOK::Form_Unload()
{
    // ending_ is set by mnuKoniec_Click before Unload, so ending the program does not bring the
    // input form back.
    if (ending_) return;
    // The page number changes only when a next page is found in the work folder; otherwise
    // k.Strona is kept.
    if (const auto page = nextPageAfterPrint(work_.dir())) k.Strona = *page;
    inputForm_.txtNr_strony.Text = std::to_string(k.Strona);
    inputForm_.txtNaz_proj.Text = k.Naz_proj;
    s_.forms.display.show(inputForm_);
}

// Ends the program once the settings are saved; a failed save is told and nothing ends.
void MorvoWynOK::mnuKoniec_Click()
{
    // A false result means the settings were not saved and the user chose not to end, so the
    // window stays open.
    if (!inputForm_.Zapisz_konfiguracje()) return;
    // This flag must be set before Unload, because Form_Unload reads it.
    ending_ = true;
    Hide();
    Unload();
    s_.forms.display.endProgram();
}

}  // namespace morvo
