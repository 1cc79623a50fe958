#pragma once

#include "print/job_files.h"
#include "runtime/basic_types.h"

#include <filesystem>
#include <string>

namespace morvo {

inline constexpr const char* kPrintUtilityName = "Q17_drk";

// What a run of the print utility makes of the report.
enum class PrintMode {
    PreviewToClipboard,  // the whole report as one picture in the clipboard store
    PreviewToMetafile,   // the first page as "$a1.emf" beside the job
    PrintDefault,        // the default printer, no dialog
    PrintWithDialog,     // the printer chosen in the print dialog
    SaveMetafiles,       // metafiles under a name chosen in the save dialog
};

// The two page-description files of a program's report.
struct CommandFiles {
    std::string document, pageHeader;
};

// Writes the job file into jobDir, where the utility leaves its result: the options with the
// first page number, then the document and page-header files of commandDir. Throws
// FileWriteError.
void writePrintJob(const std::filesystem::path& jobDir, const std::filesystem::path& commandDir, PrintMode mode,
                   Integer firstPage, const CommandFiles& files);

}  // namespace morvo
