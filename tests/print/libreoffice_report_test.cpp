// LibreOffice opens a page of a report the print utility wrote, its header included. One
// conversion only: soffice is slow to start.
#include "bitmap_files.h"
#include "support/tools/run_tool.h"
#include "q17_drk_run.h"
#include "report_like_document.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <regex>

namespace morvo::print {
namespace {

TEST(LibreOffice, ConvertsTheSecondPageOfAReportWithItsHeader)
{
    morvo::test::TempDir dir;
    morvo::test::TempDir runtime;
    morvo::test::writeBytes(dir / "Morvoogo2.bmp", test::bitmapBytes(40, 16, 16));
    writeTextLines(dir / "Morvodes1.wyd", test::reportPageHeader());
    writeTextLines(dir / "Morvodes.wyd", test::reportLikeDocument((dir / "Morvoogo2.bmp").string()));
    writeTextLines(dir / "W_KK.txt", {"-2, 1.0, 0.5, 1.0, 7", (dir / "Morvodes.wyd").string(), (dir / "Morvodes1.wyd").string()});
    test::runQ17drk(dir.path(), {QString::fromStdString((dir / "W_KK.txt").string())}, runtime.path());
    ASSERT_TRUE(std::filesystem::exists(dir / "$a1_1.emf"));

    const std::string text = morvo::test::libreOfficeText(dir / "$a1_1.emf");
    EXPECT_NE(text.find(test::kReportTitle), std::string::npos) << text;
    EXPECT_NE(text.find("Hala stalowa"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Strona\\s+8"))) << text;
}

}  // namespace
}  // namespace morvo::print
