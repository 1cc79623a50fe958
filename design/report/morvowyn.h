#pragma once

#include "common/morvok.h"
#include "detail/dobor_morvo.h"
#include "detail/grub_bla.h"
#include "device/clipboard/clipboard_store.h"
#include "device/metafile_pictures.h"
#include "dialogs/form_services.h"
#include "dialogs/help_viewer.h"
#include "dialogs/save_file_dialog.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "process/program_runner.h"
#include "process/system_version.h"
#include "report/print_job.h"
#include "report/report_text.h"
#include "wordproc/word_processor.h"

#include <array>
#include <filesystem>
#include <functional>

namespace morvo {

inline constexpr const char* kHelpFileName = "Morvo.html";
inline constexpr int kResultsHelpContext = 100;

// What the results window uses besides the forms' services.
struct ResultsServices {
    const FormServices& forms;
    ProgramRunner& programs;
    const device::MetafilePictures& metafiles;
    const device::ClipboardStore& clipboard;
    HelpViewer& help;
    const SystemVersion& system;
    SaveFileDialog& saveFile;
    WordProcessor& words;
};

// The results window: the report of the last computation as a scrolled preview picture, and
// the commands that print it, save it as metafiles, RTF, text or a word-processor document and
// edit its header.
class MorvoWyn : public Form {
public:
    // steelList is the input form's anchor-steel list, whose entries the report names.
    MorvoWyn(MorvoK& k, const ResultsServices& services, Form& inputForm, const ListControl& steelList,
             std::filesystem::path programDir);

    PictureBox Picture1, Picture2, Picture3, Picture4, Picture5;
    VScrollBar VScroll;
    StatusBar StatusBar1;
    ImageList imlRysunki, imlKotwy, imlGrbla;
    std::array<PictureBox, Grub_bla::kSketches> Picture9;

    Menu mnuPlik, mnuNrstrony, mnuZapiszdoc, mnuZapiszrtf, mnuZapiszEMF, mnuZapisztxt, mnuDrukuj,
        mnuDrukuj2, mnuKoniec2;
    Menu mnuTytul, mnuPowrot;
    Menu mnuDalsze_obl, mnuGrub_blachy, mnuDobor_kotwy;
    Menu mnuKoniec, mnuPomoc;

    ReportText report;
    bool Podglad_z_pliku = false;   // the preview comes from "$a1.emf", not from the clipboard

    void Nazwa_zadania();
    void Naglowek();

    void mnuNrstrony_Click();
    void mnuZapiszEMF_Click();
    void mnuZapiszrtf_Click();
    void mnuZapisztxt_Click();
    void mnuZapiszdoc_Click();
    void mnuDrukuj_Click();
    void mnuDrukuj2_Click();
    void mnuTytul_Click();
    void mnuPowrot_Click();
    void mnuDalsze_obl_Click();
    void mnuDobor_kotwy_Click();
    void mnuGrub_blachy_Click();
    void mnuKoniec_Click();
    void mnuPomoc_Click();
    void VScroll_Change();
    void StatusBar1_PanelClick(int panel);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void connectHandlers();
    void layOutPreview(bool afterRender);
    void saveCaseSketches();
    void setStatusPanel(int panel, const std::string& text);
    // Each step false after telling the user what failed.
    bool Zapisz_wyd();
    bool writeJob(PrintMode mode);
    bool runPrintUtility();
    // Renders the report into Picture2 by the preview path chosen when the window was loaded.
    void renderPreview();
    // After a detail dialog: the command files anew, then the preview.
    void renderAfterDetail();
    std::optional<std::string> previewMetafile();
    void printJob(PrintMode mode);
    std::optional<Integer> askPageNumber();
    std::optional<std::string> askExportFile(const std::string& title, const std::string& extension);
    bool saveExport(const std::string& file, const std::function<void()>& write);

    MorvoK& k;
    const ResultsServices& s_;
    Form& inputForm_;
    const ListControl& steelList_;
    std::filesystem::path programDir_;
    bool ending_ = false;
    FormInstance<Grub_bla> grubBla_;
    FormInstance<Dobor_morvo> doborMorvo_;
};

}  // namespace morvo
