/*
 * Checks the report exporters against fixed inputs. RTF and plain-text output of each golden case
 * is compared with a stored file. RtfBody's page accounting, block placement and picture sizing
 * are checked on the lines it appends, and the Word builder is driven against a document that only
 * records calls. Each case builds its fixture through a std::function, so every run starts from a
 * fresh report. Locale guards fix the number format per test: point for RTF and Word, comma for
 * text.
 */
#include "export_fixture.h"
#include "report/rtf_export.h"
#include "report/text_export.h"
#include "report/word_export.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace morvo {
namespace {

using test::ReportFixture;

// file is the golden base name; each export adds its own suffix ("_A.rtf", "_B.rtf" or ".txt"), so
// one case serves all three golden files.
struct GoldenCase {
    const char* file;
    std::function<ReportFixture()> report;
};

// Takes the fixture by value, so the factory's result is changed and handed back; slots go to
// test::addPlateBlock unchanged.
ReportFixture withPlate(ReportFixture f, std::initializer_list<int> slots)
{
    test::addPlateBlock(f, slots);
    return f;
}

// The plate block, with all eight slots, is added before the anchor block.
ReportFixture withPlateAndAnchor(ReportFixture f)
{
    test::addPlateBlock(f, {1, 2, 3, 4, 5, 6, 7, 8});
    test::addAnchorBlock(f);
    return f;
}

ReportFixture withAnchor(ReportFixture f)
{
    test::addAnchorBlock(f);
    return f;
}

// Five cases, shared by the RTF and text tests below.
const GoldenCase kReports[] = {
    {"one_case", test::oneCaseReport},
    {"four_cases", test::fourCaseReport},
    {"plate_1_2", [] { return withPlate(test::oneCaseReport(), {1, 2}); }},
    {"plate_all_anchor", [] { return withPlateAndAnchor(test::fourCaseReport()); }},
    {"anchor", [] { return withAnchor(test::oneCaseReport()); }},
};

TEST(RtfExport, GoldenReportsInBothStyles)
{
    test::FormatLocaleGuard locale(test::pointLocale());
    // One picture directory serves every case and both styles; rtfReport gets its path each time.
    test::PictureDir pictures;
    for (const auto& golden : kReports) {
        const ReportFixture f = golden.report();
        for (const auto& [style, suffix] : {std::pair{RtfStyle::A, "_A.rtf"}, std::pair{RtfStyle::B, "_B.rtf"}}) {
            // Names the golden file, so a mismatch reports which case and style failed.
            SCOPED_TRACE(std::string(golden.file) + suffix);
            test::compareWithGolden(rtfReport(f.report, f.k, style, pictures.path()),
                                    std::string(golden.file) + suffix);
        }
    }
}

TEST(TextExport, GoldenReports)
{
    test::FormatLocaleGuard locale(test::commaLocale());
    for (const auto& golden : kReports) {
        const ReportFixture f = golden.report();
        test::compareWithGolden(textReport(f.report, f.k), std::string(golden.file) + ".txt");
    }
}

// A4 holds 13958 twips of text; the accounting counts a line as 200 and leaves one spare, so
// below a header of two lines a page takes 66 lines. The line or block that would pass that
// starts the next page, with "\\page" and the header with its number; a block moves whole.
TEST(RtfExport, ALineOrBlockPastThePagesEndStartsTheNextPageWithItsHeader)
{
    // Two header lines, matching the two-line header the page accounting assumes.
    const auto header = [](Integer page) { return std::vector<std::string>{"Nagłówek", "Strona " + std::to_string(page)}; };
    // Checks for "\\page" at index at and the page-number line two lines later; the first test
    // guards the index so a short vector gives false instead of reading past the end.
    const auto headerAt = [](const std::vector<std::string>& lines, std::size_t at, int page) {
        return at + 2 < lines.size() && lines[at] == "\\page" &&
               lines[at + 2] == "\\pard\\plain\\tqr\\tx9046\\f1\\fs16 Strona " + std::to_string(page) + "\\par";
    };
    {
        std::vector<std::string> lines;
        // No pictures are used, so the picture path is never read; numbering starts at page 12.
        RtfBody body("/nowhere", lines, header, 12);
        body.documentStart();
        // 66 lines exactly fill page 12; the 67th opens page 13.
        for (int i = 1; i <= 66; ++i) body.text("linia " + std::to_string(i));
        EXPECT_EQ(body.page(), 12);
        body.text("linia 67");
        EXPECT_EQ(body.page(), 13);
        ASSERT_GE(lines.size(), 4u);
        // The last four lines are "\\page", the two header lines and the 67th line itself.
        EXPECT_TRUE(headerAt(lines, lines.size() - 4, 13));
        EXPECT_EQ(lines.back(), "\\pard\\plain\\f1\\fs16 linia 67\\par");
    }
    {
        std::vector<std::string> lines;
        RtfBody body("/nowhere", lines, header, 12);
        body.documentStart();
        // 60 lines leave room for 6, so the 10-line kept block cannot fit and moves whole.
        for (int i = 1; i <= 60; ++i) body.text("linia " + std::to_string(i));
        const std::size_t before = lines.size();
        body.beginKeep();
        for (int i = 1; i <= 10; ++i) body.text("blok " + std::to_string(i));
        body.endKeep();
        EXPECT_EQ(body.page(), 13);
        ASSERT_TRUE(headerAt(lines, before, 13));
        // Index before+3 is just past "\\page" and the two header lines; every kept line has
        // \\keep, the first also \\keepn, the last only \\keep.
        EXPECT_EQ(lines[before + 3], "\\pard\\plain\\keep\\keepn\\f1\\fs16 blok 1\\par");
        EXPECT_EQ(lines.back(), "\\pard\\plain\\keep\\f1\\fs16 blok 10\\par");
    }
}

// A block whose line leaves its sketch no room at their right has the sketch below the block's
// first line, its title, and above its further lines.
TEST(RtfExport, ASketchWithoutRoomBesideItsLinesStandsBelowTheBlocksTitle)
{
    test::PictureDir pictures;
    std::vector<std::string> lines;
    RtfBody body(pictures.path(), lines, [](Integer) { return std::vector<std::string>{"Nagłówek"}; }, 1);
    body.documentStart();
    body.text("linia przed");
    const std::string wide(150, 'x');
    // Precondition: a 150-character line leaves the case sketch no room beside it.
    ASSERT_FALSE(RtfBody::fitsBeside(wide, kRtfCaseBox));
    body.beginBlock("morvosz1.bmp", kRtfCaseBox);
    body.text("Schemat nr 1");
    body.text(wide);
    body.endBlock();
    body.documentEnd();
    // Index of the first line containing piece; the three comparisons below fix the order title,
    // sketch, long line.
    const auto at = [&](const std::string& piece) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != l.npos; }) -
               lines.begin();
    };
    EXPECT_LT(at("linia przed"), at("Schemat nr 1"));
    EXPECT_LT(at("Schemat nr 1"), at("\\\\import morvosz1.bmp"));
    EXPECT_LT(at("\\\\import morvosz1.bmp"), at(wide));
}

// Pictures side by side are shown equally high, the lower ones raised by white rows above them:
// readers that align pictures of different heights differently all put them level.
TEST(RtfExport, PicturesSideBySideAreEquallyHigh)
{
    test::PictureDir pictures(40, 20);
    std::vector<std::string> lines;
    RtfBody body(pictures.path(), lines, [](Integer) { return std::vector<std::string>{"Nagłówek"}; }, 1);
    body.documentStart();
    body.picture("Morvoogo2.BMP", kRtfFirstPictureBox);   // fitted to 2850 x 1425
    body.picture("morvorob.bmp", kRtfSecondPictureBox);   // fitted to 3380 x 1690
    body.text("linia");
    body.documentEnd();
    // The first line with "\\pict" is the row holding both pictures.
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("\\pict") != l.npos; });
    ASSERT_NE(row, lines.end());
    // The first picture's goal height is raised from 1425 to 1690; its 20 rows scale to 20 × 1690
    // / 1425 = 23.7, so 24 rows; the second is already 1690 high and keeps 20.
    EXPECT_NE(row->find("\\picw40\\pich24\\picwgoal2850\\pichgoal1690"), std::string::npos) << *row;
    EXPECT_NE(row->find("\\picw40\\pich20\\picwgoal3380\\pichgoal1690"), std::string::npos) << *row;
}

// Keeps what the report does with the document: its text, and each shape's picture and moves.
class RecordingDocument : public WordDocument {
public:
    // down and right add up the points of every incrementTop and incrementLeft call.
    struct Shape {
        std::string picture;
        int down = 0, right = 0;
    };
    void insertAfter(const std::string& text) override { this->text += text; }
    void addPicture(const std::filesystem::path& file) override
    {
        // The first picture added is named "Picture 2" (size 0 + 2), the next "Picture 3", and so
        // on; the expected map below uses these names.
        shapes["Picture " + std::to_string(shapes.size() + 2)] = {file.filename().string()};
    }
    // at() throws for a name never added, which fails the test.
    void incrementTop(const std::string& name, int points) override { shapes.at(name).down += points; }
    void incrementLeft(const std::string& name, int points) override { shapes.at(name).right += points; }
    // Saving and closing record nothing; the test reads only text and shapes.
    void saveAs(const std::filesystem::path&) override {}
    void close() override {}

    std::string text;
    std::map<std::string, Shape> shapes;
};

TEST(WordExport, PlacesThePicturesByTheReportsLayout)
{
    test::FormatLocaleGuard locale(test::pointLocale());
    ReportFixture f = test::fourCaseReport();
    // Header line of 140 + 9 + 50 characters; the expected text keeps 140 + 9 + 1 = 150
    // characters, counted as letters, not UTF-8 bytes.
    f.report.Nagl[2] = std::string(140, 'x') + "ąęółśżźćń" + std::string(50, 'y');
    test::addPlateBlock(f, {4});
    test::addAnchorBlock(f);
    RecordingDocument document;
    buildWordReport(document, f.report, f.k, "/opt/morvo");

    // Two bolts, four cases: top = 15 lines of 9.225 points, base = 8 lines more and 120 points.
    using Shape = RecordingDocument::Shape;
    const std::map<std::string, Shape> shapes = {
        {"Picture 2", {"Morvoogo2.BMP", 138, 50}}, {"Picture 3", {"morvorob.bmp", 138, 250}},
        {"Picture 4", {"morvosz1.bmp", 332, 60}},  {"Picture 5", {"gkrys0.bmp", 332, 190}},
        {"Picture 6", {"morvosz3.bmp", 332, 320}}, {"Picture 7", {"morvosz4.bmp", 412, 60}},
        // Beside the plate block, past 600 points: on the next page.
        {"Picture 8", {"Morvoogo2.BMP", 1019, 60}},
    };
    // Asserted first, so the lookups below run only when the counts agree.
    ASSERT_EQ(document.shapes.size(), shapes.size());
    for (const auto& [name, shape] : shapes) {
        EXPECT_EQ(document.shapes.at(name).picture, shape.picture) << name;
        EXPECT_EQ(document.shapes.at(name).down, shape.down) << name;
        EXPECT_EQ(document.shapes.at(name).right, shape.right) << name;
    }

    const std::string& text = document.text;
    EXPECT_TRUE(text.starts_with("Zakotwienie słupów\r\n" + std::string(140, 'x') + "ąęółśżźćń" + "y\r\n"));
    EXPECT_NE(text.find("Strona 12\r\n"), std::string::npos);
    EXPECT_NE(text.find("Tekst 16 2\r\n\r\nCała płyta dociskana\r\n\r\nTekst 16 3\r\nA(9,10) B(11,12)\r\nOś obojętna\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Współczynnik ωu = 1.13 > 1\r\n"), std::string::npos);
    // "\r\f\r\n" is the page break written between these two lines.
    EXPECT_NE(text.find("Tekst 20 - 42.5 kN\r\n\r\f\r\nPrzyjęto grubość"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Kotwa 8\r\n\r\nSzkice kotew są w plikach: rys3f.bmp (kotwy fajkowe), rys2pm.bmp "
                               "(małe kotwy płytkowe) i rys2pd.bmp (duże kotwy płytkowe).\r\n"));
}

}  // namespace
}  // namespace morvo
