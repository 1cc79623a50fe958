#pragma once

#include "common/morvok.h"
#include "detail/dobor_morvo.h"
#include "detail/grub_bla.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "report/print_runs.h"
#include "report/results_window.h"
#include "report/report_text.h"

#include <array>
#include <filesystem>

namespace morvo {

// The results window: the report of the last computation as a scrolled preview picture, and
// the commands that print it, save it as metafiles, RTF, text or a word-processor document and
// edit its header.
class MorvoWyn : public ResultsWindow {
public:
    // steelList is the input form's anchor-steel list, whose entries the report names; the
    // report's files are kept in the work files (without them, in programDir).
    MorvoWyn(MorvoK& k, const ResultsServices& services, Form& inputForm, const ListControl& steelList,
             std::filesystem::path programDir, const WorkFiles& work = {});

    PictureBox Picture3, Picture4, Picture5;
    ImageList imlRysunki, imlGrbla;
    std::array<PictureBox, Grub_bla::kSketches> Picture9;

    Menu mnuPlik, mnuNrstrony, mnuZapiszdoc, mnuZapiszrtf, mnuZapiszEMF, mnuZapisztxt, mnuDrukuj,
        mnuDrukuj2, mnuKoniec2;
    Menu mnuTytul, mnuPowrot;
    Menu mnuDalsze_obl, mnuGrub_blachy, mnuDobor_kotwy;
    Menu mnuKoniec, mnuPomoc;

    ReportText report;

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
    void mnuDalsze_obl_Click();
    void mnuDobor_kotwy_Click();
    void mnuGrub_blachy_Click();
    void mnuKoniec_Click();
    void StatusBar1_PanelClick(int panel);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void connectHandlers();
    // Throws FileWriteError.
    void saveCaseSketches();
    // False after telling the user what failed.
    bool Zapisz_wyd();
    // After a detail dialog: the command files anew, then the preview.
    void renderAfterDetail();
    void printJob(PrintMode mode);

    MorvoK& k;
    Form& inputForm_;
    const ListControl& steelList_;
    bool ending_ = false;
    FormInstance<Grub_bla> grubBla_;
    FormInstance<Dobor_morvo> doborMorvo_;
};

}  // namespace morvo
