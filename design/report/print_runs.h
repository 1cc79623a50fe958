#pragma once

#include "device/metafile_pictures.h"
#include "dialogs/form_services.h"
#include "dialogs/help_viewer.h"
#include "dialogs/save_file_dialog.h"
#include "forms/controls.h"
#include "process/program_runner.h"
#include "process/work_folder.h"
#include "process/system_version.h"
#include "report/print_job.h"
#include "runtime/basic_types.h"
#include "wordproc/word_processor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvo {

inline constexpr const char* kHelpFileName = "Morvo.html";
inline constexpr int kResultsHelpContext = 100;

// What a results window uses besides the forms' services.
struct ResultsServices {
    const FormServices& forms;
    ProgramRunner& programs;
    const device::MetafilePictures& metafiles;
    HelpViewer& help;
    const SystemVersion& system;
    SaveFileDialog& saveFile;
    WordProcessor& words;
};

// The runs of the print utility a results window makes, and the questions around them. Every
// step that fails tells the user why, under the window's title.
class PrintRuns {
public:
    // The utility is started from programDir; the jobs, their command files and results and the
    // preview picture are kept in the work files, a preview's job and result in a folder of
    // their own there, so that only a print or a metafile save leaves the next page number.
    PrintRuns(const ResultsServices& services, std::filesystem::path programDir, WorkFiles work, std::string title,
              CommandFiles files, std::string previewPicture);

    // The work folder whole, with every picture of the report; false after telling the user why
    // it cannot be.
    bool workFolderReady() const;
    // The job file, in a work folder made whole first; false after telling the user it could
    // not be written.
    bool writeJob(PrintMode mode, Integer firstPage) const;
    // Starts the utility on the job of the mode, with the work folder as its temporary folder,
    // and waits for it, within the runner's bound.
    bool run(PrintMode mode) const;
    // The command files are written: the job and the run give Picture2 its picture, from the
    // clipboard store beside the preview's job or, with fromFile, from "$a1.emf". False when no
    // picture came, which is told unless the utility told why.
    bool renderPreview(PictureBox& Picture2, bool fromFile, Integer firstPage) const;
    // Job, command files by writeCommands, run; a failed job is told with the utility's result,
    // a cancelled one (0) is not.
    void print(PrintMode mode, Integer firstPage, const std::function<bool()>& writeCommands,
               const std::string& printDialogTitle) const;

    // A whole page number from 1 to 9999; nothing when the user cancels, or after telling that
    // the answer is not one.
    std::optional<Integer> askPageNumber(Integer current) const;
    // A project name; nothing when the box is cancelled.
    std::optional<std::string> askProjectName(const std::string& current) const;
    // The save dialog of an export: nothing when the user cancels, or after telling that the
    // chosen file is one of the programs' own.
    std::optional<std::string> askExportFile(const std::string& title, const std::string& extension) const;
    // Writes the file by write; false after telling the user it could not be written.
    bool writeFile(const std::function<void()>& write, MsgIcon icon = MsgIcon::Critical) const;

private:
    std::optional<std::string> previewMetafile() const;
    void tell(const std::string& text, MsgIcon icon) const;
    // Where the job of the mode is written and its result left.
    std::filesystem::path jobDir(PrintMode mode) const;

    const ResultsServices& s_;
    std::filesystem::path programDir_;
    WorkFiles work_;
    std::string title_;
    CommandFiles files_;
    std::string previewPicture_;
};

}  // namespace morvo
