// LibreOffice Writer opens the exported documents: their texts and pictures reach its PDF.
#include "export_fixture.h"
#include "report/rtf_export.h"
#include "report/word_export.h"
#include "support/format_locale_guard.h"
#include "support/tools/run_tool.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"

#include <gtest/gtest.h>

#include <regex>

namespace morvo {
namespace {

// Extends the four-case report with a plate block for entries 1 to 8 and an anchor block, so both
// RTF styles and the Word document carry every section that expectReportText checks.
test::ReportFixture fullReport()
{
    test::ReportFixture f = test::fourCaseReport();
    test::addPlateBlock(f, {1, 2, 3, 4, 5, 6, 7, 8});
    test::addAnchorBlock(f);
    return f;
}

int listedImages(const std::filesystem::path& pdf)
{
    const auto list = test::runTool("pdfimages", {"-list", QString::fromStdString(pdf.string())});
    int images = 0;
    // Counts each occurrence of " image " in the pdfimages listing; stepping one past each match
    // lets the search move on without finding the same one twice.
    for (std::size_t at = 0; (at = list.output.find(" image ", at)) != std::string::npos; ++at) ++images;
    return images;
}

// The header with the project name as given, a result line, an omega line and Polish letters.
void expectReportText(const std::string& text)
{
    for (const char* piece : {"Zakotwienie słupów", "Hala {A} \\ B", "-67.3 MPa", "Współczynnik ω",
                              "Cała płyta dociskana", "Dobór kotwy fajkowej", "Płyta 8.6"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    // The regex lets any whitespace sit between ωu and the equals sign; its unescaped dot matches
    // any character.
    EXPECT_TRUE(std::regex_search(text, std::regex("ωu\\s*= 1.13 > 1"))) << text;
}

class LibreOfficeExports : public ::testing::Test {
protected:
    // Declared first, so the point locale is in force while the fixture members below, the report
    // included, are built.
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::PictureDir pictures{60, 40};
    test::TempDir saved;  // away from the pictures: what the documents show, they hold
    test::ReportFixture report = fullReport();
};

TEST_F(LibreOfficeExports, OpensTheRtfOfEachStyleWithItsPictures)
{
    // Style A is expected to show 15 pictures and style B 13.
    for (const auto& [style, name, pictureCount] :
         {std::tuple{RtfStyle::A, "raport_A.rtf", 15}, std::tuple{RtfStyle::B, "raport_B.rtf", 13}}) {
        SCOPED_TRACE(name);
        const auto file = saved / name;
        writeTextLines(file, rtfReport(report.report, report.k, style, pictures.path()));
        expectReportText(test::libreOfficeText(file));
        // Reads the PDF with the document's stem beside it and accepts up to two fewer images than
        // expected.
        EXPECT_GE(listedImages(std::filesystem::path(file).replace_extension(".pdf")), pictureCount - 2);
    }
}

TEST_F(LibreOfficeExports, OpensTheWordProcessorDocumentWithItsPictures)
{
    RtfWordProcessor words("Arial", 8);
    const auto document = words.addDocument();
    buildWordReport(*document, report.report, report.k, pictures.path());
    const auto file = saved / "Wyniki.doc";
    document->saveAs(file);
    expectReportText(test::libreOfficeText(file));
    // Only a floor of six images is required for the Word processor document.
    EXPECT_GE(listedImages(std::filesystem::path(file).replace_extension(".pdf")), 6);
}

}  // namespace
}  // namespace morvo
