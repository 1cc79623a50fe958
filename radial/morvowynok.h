#pragma once

#include "detail/dobor_morvo.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "radial/ring_report.h"
#include "report/print_runs.h"

#include <array>
#include <filesystem>

namespace morvo {

// The ring program's results window: the report of the last computation as a scrolled preview
// picture, and the commands that print it, save it as metafiles, RTF or text, add the anchor
// block and edit its header.
class MorvoWynOK : public Form {
public:
    MorvoWynOK(MorvoKOK& k, const ResultsServices& services, Morvo3OK& inputForm, std::filesystem::path programDir);

    PictureBox Picture1, Picture2, Picture4, Picture8;
    std::array<PictureBox, MorvoKOK::kMaxCases> Picture5;
    VScrollBar VScroll;
    StatusBar StatusBar1;
    ImageList imlKotwy;

    Menu mnuPlik, mnuNrstrony, mnuZapiszdoc, mnuZapiszEMF, mnuZapiszrtf, mnuZapisztxt, mnuDrukuj, mnuDrukujw,
        mnuKoniec2;
    Menu mnuTytul, mnuPowrot, mnuDobor_kotwy, mnuKoniec, mnuPomoc;

    RingReport report;
    bool Podglad_z_pliku = false;   // the preview comes from "$a1.emf", not from the clipboard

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
    void mnuPowrot_Click();
    void mnuKoniec_Click();
    void mnuPomoc_Click();
    void VScroll_Change();
    void StatusBar1_PanelClick(int panel);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void connectHandlers();
    void buildReport();
    void saveSketch(PictureBox& box, const std::string& file);
    void layOutPreview(bool afterRender);
    void setStatusPanel(int panel, const std::string& text);
    void askPageNumber();
    // False after telling the user what failed.
    bool Zapisz_wyd();
    // The command files anew, then the preview.
    void renderPreview();
    void printJob(PrintMode mode);

    MorvoKOK& k;
    const ResultsServices& s_;
    Morvo3OK& inputForm_;
    std::filesystem::path programDir_;
    PrintRuns runs_;
    bool ending_ = false;
    FormInstance<Dobor_morvo> doborMorvo_;
};

}  // namespace morvo
