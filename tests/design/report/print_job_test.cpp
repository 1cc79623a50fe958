/*
 * Checks the print-job file that writePrintJob writes for each PrintMode. The file holds an
 * options line whose first field comes from the mode and whose last field is the number passed in.
 * That line is followed by the full paths of the two command files, each line ending in CRLF.
 */
#include "report/page_description.h"
#include "report/print_job.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(PrintJob, TheOptionsLineOfEveryCommandAndTheTwoFiles)
{
    // Only the first field changes between modes; the SaveMetafiles line starts with a space.
    const std::pair<PrintMode, const char*> cases[] = {
        {PrintMode::PreviewToClipboard, "3, 1.0, 0.5, 1.0, 7"},
        {PrintMode::PreviewToMetafile, "-2, 1.0, 0.5, 1.0, 7"},
        {PrintMode::PrintDefault, "-1, 1.0, 0.5, 1.0, 7"},
        {PrintMode::PrintWithDialog, "1, 1.0, 0.5, 1.0, 7"},
        {PrintMode::SaveMetafiles, " 2, 1.0, 0.5, 1.0, 7"},
    };
    for (const auto& [mode, options] : cases) {
        test::TempDir dir;
        writePrintJob(dir.path(), dir.path(), mode, 7, kMainCommandFiles);
        // Both command files are expected in the folder given as the first argument.
        EXPECT_EQ(test::readBytes(dir / kPrintJobFileName),
                  std::string(options) + "\r\n" + (dir / "Morvodes.wyd").string() + "\r\n" +
                      (dir / "Morvodes1.wyd").string() + "\r\n");
    }
}

}  // namespace
}  // namespace morvo
