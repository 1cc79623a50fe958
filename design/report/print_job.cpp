/*
 * Builds the print utility's job file from three lines: the mode's option prefix joined with the
 * first page number, then the document and page-header command files under commandDir. For
 * example, PrintDefault with page 3 gives "-1, 1.0, 0.5, 1.0, 3".
 */
#include "report/print_job.h"

#include "text/text_file.h"

#include <string>

namespace morvo {

namespace {

// Output mode and margins (inches) before the first page number.
const char* optionsPrefix(PrintMode mode)
{
    switch (mode) {
    case PrintMode::PreviewToClipboard: return "3, 1.0, 0.5, 1.0, ";
    case PrintMode::PreviewToMetafile: return "-2, 1.0, 0.5, 1.0, ";
    case PrintMode::PrintDefault: return "-1, 1.0, 0.5, 1.0, ";
    case PrintMode::PrintWithDialog: return "1, 1.0, 0.5, 1.0, ";
    case PrintMode::SaveMetafiles: return " 2, 1.0, 0.5, 1.0, ";
    }
    // Reached only by a value outside the enumeration; the first job line then holds just the page
    // number.
    return "";
}

}  // namespace

void writePrintJob(const std::filesystem::path& jobDir, const std::filesystem::path& commandDir, PrintMode mode,
                   Integer firstPage, const CommandFiles& files)
{
    writeTextLines(jobDir / kPrintJobFileName,
                   {optionsPrefix(mode) + std::to_string(firstPage), (commandDir / files.document).string(),
                    (commandDir / files.pageHeader).string()});
}

}  // namespace morvo
