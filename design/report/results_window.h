#pragma once

#include "forms/form.h"
#include "report/print_runs.h"

#include <filesystem>
#include <string>

namespace morvo {

// What the results windows of both programs share: the preview area over the status bar, the
// anchor drawings, the print utility's runs and the commands that work alike in both.
class ResultsWindow : public Form {
public:
    PictureBox Picture1, Picture2;
    VScrollBar VScroll;
    StatusBar StatusBar1;
    ImageList imlKotwy;

    bool Podglad_z_pliku = false;   // the preview comes from "$a1.emf", not from the clipboard

    void VScroll_Change();
    void mnuPomoc_Click();
    // Back to the input form: the window unloads.
    void mnuPowrot_Click();

protected:
    static constexpr int kPageNumberPanel = 1, kCheckPanel = 2, kProjectPanel = 3, kFootingPanel = 4;

    // The shipped files are read from programDir; the print jobs, their results and the
    // report's pictures are kept in the work files (without them, in programDir).
    ResultsWindow(std::string name, const ResultsServices& services, std::filesystem::path programDir,
                  const WorkFiles& work, const std::string& title, const CommandFiles& files,
                  const std::string& previewPicture);

    void layOutPreview(bool afterRender);
    void setStatusPanel(int panel, const std::string& text);
    // The page number and the project name asked for in a box go to the state and the status
    // bar; a cancelled box, or an answer that is not a page number, keeps them.
    void askPageNumber(Integer& Strona);
    void askProjectName(std::string& Naz_proj);
    // The RTF entry by the setting: hidden from use without RTF, captioned by its style.
    static void setRtfEntry(Menu& entry, Integer Tryb_RTF);
    // The command files are written: the preview by the path chosen when the window was loaded.
    // When none comes, after telling the user why, the preview area says that it is missing.
    void renderPreview(Integer firstPage);
    // In place of the picture, the preview area says that the report's preview is missing.
    void showMissingPreview();

    const ResultsServices& s_;
    std::string helpFile_ = kHelpFileName;
    std::filesystem::path programDir_;
    WorkFiles work_;
    PrintRuns runs_;
};

}  // namespace morvo
