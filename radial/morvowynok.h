#pragma once

#include "detail/dobor_morvo.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "radial/ring_report.h"
#include "report/results_window.h"

#include <array>
#include <filesystem>

namespace morvo {

// The ring program's results window: the report of the last computation as a scrolled preview
// picture, and the commands that print it, save it as metafiles, RTF or text, add the anchor
// block and edit its header.
class MorvoWynOK : public ResultsWindow {
public:
    // The report's files are kept in the work files (without them, in programDir).
    MorvoWynOK(MorvoKOK& k, const ResultsServices& services, Morvo3OK& inputForm, std::filesystem::path programDir,
               const WorkFiles& work = {});

    PictureBox Picture4;
    std::array<PictureBox, MorvoKOK::kMaxCases> Picture5;

    Menu mnuPlik, mnuNrstrony, mnuZapiszdoc, mnuZapiszEMF, mnuZapiszrtf, mnuZapisztxt, mnuDrukuj, mnuDrukujw,
        mnuKoniec2;
    Menu mnuTytul, mnuPowrot, mnuDobor_kotwy, mnuKoniec, mnuPomoc;

    RingReport report;

    void Nazwa_zadania();
    void Naglowek();

    void mnuDrukuj_Click();
    void mnuDrukujw_Click();
    void mnuZapiszEMF_Click();
    void mnuZapiszrtf_Click();
    void mnuZapisztxt_Click();
    void mnuNrstrony_Click();
    void mnuTytul_Click();
    void mnuDobor_kotwy_Click();
    void mnuKoniec_Click();
    void StatusBar1_PanelClick(int panel);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void connectHandlers();
    // Each false after telling the user what failed; after a sketch that cannot be saved the
    // report is built whole without the sketches that follow it.
    bool buildReport();
    bool saveSketch(PictureBox& box, const std::string& file);
    bool Zapisz_wyd();
    // The command files anew, then the preview.
    void renderReport();
    void printJob(PrintMode mode);

    MorvoKOK& k;
    Morvo3OK& inputForm_;
    bool ending_ = false;
    FormInstance<Dobor_morvo> doborMorvo_;
};

}  // namespace morvo
