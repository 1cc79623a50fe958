/*
 * Checks the page-description lines that reportDocument and Ramka_strony build from a filled
 * ReportFixture, and the files Zapisz_wyd writes from them. Whole outputs are compared with stored
 * golden files. Narrower tests look for single lines and their neighbours. In the output, a line
 * "16" opens a group that is kept on one page and a line "17" closes it. Each text line follows a
 * "3,x,y,…" position command, and a picture is a "5,…" command followed by a line holding its
 * path.
 */
#include "report/page_description.h"
#include "report/text_width.h"
#include "report_fixture.h"
#include "support/format_locale_guard.h"
#include "support/temp_dir.h"
#include "support/text_beside_pictures.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace morvo {
namespace {

using test::readBytes;
using test::TempDir;

using Fixture = test::ReportFixture;
using test::compareWithGolden;

// A fixed program directory makes every picture path in the expected lines start with /opt/morvo.
std::vector<std::string> document(const Fixture& fixture)
{
    return reportDocument(fixture.report, fixture.k, "/opt/morvo");
}

TEST(PageDescription, OneCaseWithoutDetailBlocks)
{
    Fixture fixture(1);
    fixture.result("2  -67.3 MPa      -23.8 kN");
    fixture.result("Naprężenia 3.0 MPa  < Rb = 10.6 MPa");
    fixture.endCase(1);
    // The header frame and the document body are compared with separate golden files.
    compareWithGolden(Ramka_strony(fixture.report, fixture.k), "header.wyd");
    compareWithGolden(document(fixture), "one_case.wyd");
}

TEST(PageDescription, TwoCasesOneWhollyCompressedOneWithOmega)
{
    Fixture fixture(2);
    fixture.k.Norma = 1;
    // Case 1 is marked as the wholly pressed plate, which matches its "Cała płyta dociskana"
    // result line.
    fixture.k.Calk_sc[1] = true;
    fixture.result("Cała płyta dociskana");
    fixture.result("Naprężenia 4.1 MPa  < Rb = 10.6 MPa");
    fixture.endCase(1);
    fixture.result("1  -120.5 MPa      -42.5 kN");
    fixture.result("Naprężenia 12.0 MPa");
    // The second argument tags a result line with an omega number; Omega_txt[1] later supplies the
    // text that goes with number 1.
    fixture.result("wymagany współczynnik", 1);
    fixture.result("omitted", 2);
    fixture.endCase(2);
    fixture.k.Omega_txt[1] = " = 1.13";
    // The maxima are set directly on k, not worked out from the result lines.
    fixture.k.Max_sigb = 12.0f;
    fixture.k.Max_sigs = -1120.5f;
    fixture.k.Max_S = -42.5f;
    // The guard lasts to the end of the test, so numbers in the document print with a decimal
    // comma, as the golden file holds them.
    test::FormatLocaleGuard comma(test::commaLocale());
    compareWithGolden(document(fixture), "two_cases.wyd");
}

// The results heading opens the first case's block, which the print utility keeps on one page,
// so the heading never stands alone at the foot of a page.
TEST(PageDescription, TheResultsHeadingOpensTheFirstCasesBlock)
{
    Fixture fixture(2);
    fixture.result("Naprężenia 3.0 MPa  < Rb = 10.6 MPa");
    fixture.endCase(1);
    fixture.result("Naprężenia 4.1 MPa  < Rb = 10.6 MPa");
    fixture.endCase(2);
    const auto lines = document(fixture);
    const auto heading = std::find(lines.begin(), lines.end(), "WYNIKI");
    ASSERT_GE(heading - lines.begin(), 2);
    // "16" stands two lines above the heading because the heading's own position command sits
    // between them.
    EXPECT_EQ(*(heading - 2), "16");
    const auto caption = std::find(heading, lines.end(), "Tekst 16 1");
    ASSERT_NE(caption, lines.end());
    // No "17" between the heading and the first case caption, so the heading and that case share
    // one kept-together group.
    EXPECT_EQ(std::find(heading, caption, "17"), caption);
}

TEST(PageDescription, PlateBlockWithOnlyTheElasticCase)
{
    Fixture fixture(1);
    fixture.endCase(1);
    fixture.k.Ile_blachy = 6;
    // Only slot 4 has a plate thickness, so only that slot's lines are reported.
    fixture.k.Blacha_t[4] = 20;
    for (int i = 0; i <= 6; ++i) fixture.k.Linie_blachy[i] = "Blacha " + std::to_string(i);
    const auto lines = document(fixture);
    const auto first = std::find(lines.begin(), lines.end(), "Blacha 0");
    ASSERT_NE(first, lines.end());
    // The block starts at the position command of the first plate line.
    const std::vector<std::string> block(first - 1, lines.end());
    // Three headings and four text lines, no picture, kept together on one page but for the blank
    // first heading.
    EXPECT_EQ(*(first + 1), "16");
    // Seven text lines (Blacha 0 to 6), each with its position command, make 14 entries; adding
    // "16" and "17" gives 16.
    EXPECT_EQ(block.size(), 16u);
    EXPECT_EQ(block[3], "3,7.0,166.0,1,,3.2,1.,0.,0,1,0,400,5");  // the second heading underlined
    EXPECT_EQ(block[14], "Blacha 6");
    EXPECT_EQ(block[15], "17");
    // No line starts with "5,", so the plate block places no picture.
    EXPECT_EQ(std::count_if(block.begin(), block.end(), [](const std::string& l) { return l.starts_with("5,"); }), 0);
}

TEST(PageDescription, AnAnchorBlockAfterTheLastPlateSlotStandsBelowItsLines)
{
    Fixture fixture(1);
    fixture.endCase(1);
    fixture.k.Ile_blachy = 8;
    // Slot 8 is the last plate slot, so the anchor block follows right after its lines.
    fixture.k.Blacha_t[8] = 25;
    for (int i = 0; i <= 8; ++i) fixture.k.Linie_blachy[i] = "Blacha " + std::to_string(i);
    fixture.k.Ile_dobor = 6;
    for (int i = 1; i <= 6; ++i) fixture.k.Linie_dobor[i] = "Kotwa " + std::to_string(i);
    const auto lines = document(fixture);
    const auto lastPlateLine = std::find(lines.begin(), lines.end(), "Blacha 8");
    const auto firstAnchorLine = std::find(lines.begin(), lines.end(), "Kotwa 1");
    ASSERT_NE(lastPlateLine, lines.end());
    ASSERT_NE(firstAnchorLine, lines.end());
    // substr(6) skips the "3,7.0," prefix, and stod stops at the next comma, leaving the y
    // coordinate; this holds only while x prints as 7.0.
    const auto yOf = [](const std::string& command) { return std::stod(command.substr(6)); };
    EXPECT_EQ(yOf(*(lastPlateLine - 1)), 197.5);
    // The 11 mm from 197.5 to 208.5 is the last plate line and a blank line at 4.5 mm each, plus 2
    // mm.
    EXPECT_EQ(yOf(*(firstAnchorLine - 1)), 208.5);  // a blank line between, and 2 mm more
}

TEST(PageDescription, AnchorBlockPlacesItsSketchBesideItsLines)
{
    Fixture fixture(1);
    fixture.endCase(1);
    fixture.k.Ile_dobor = 8;
    for (int i = 1; i <= 8; ++i) fixture.k.Linie_dobor[i] = "Kotwa " + std::to_string(i);
    const auto lines = document(fixture);
    const auto first = std::find(lines.begin(), lines.end(), "Kotwa 1");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first - 2), "16");  // the block and its drawing kept on one page
    EXPECT_EQ(*(first - 1), "3,7.0,163.5,1,,3.2,1.,0.,0,1,0,400,5");  // 2 mm below the case
    EXPECT_EQ(*(first + 10), "Kotwa 6");
    // The picture command has the same y, 163.5, as the first anchor line, so the sketch stands
    // beside the lines, not below them.
    EXPECT_EQ(*(first + 11), "5, 80.0,163.5, 91.5, 29.0");
    EXPECT_EQ(*(first + 12), "/opt/morvo/Szkick.bmp");
    EXPECT_EQ(*(first + 14), "");
    // After the blank entry at first + 14, the seventh anchor line continues at y 201.0.
    EXPECT_EQ(*(first + 15), "3,7.0,201.0,1,,3.2,1.,0.,0,0,0,400,5");
    EXPECT_EQ(*(lines.end() - 2), "Kotwa 8");
    EXPECT_EQ(lines.back(), "17");
}

TEST(PageDescription, LinesBesideAPictureEndLeftOfIt)
{
    Fixture fixture(1);
    const std::string concrete = "Naprężenia w betonie pod blachą: 23.32 MPa > Rb = 10.6 MPa, nośność przekroczona";
    const std::string omega = "Wymagany współczynnik zwiększenia nośności betonu na docisk wynosi";
    fixture.result(concrete);
    fixture.result(omega, 1);
    fixture.result("Linia poniżej szkicu, która może sięgać daleko w prawo, bo obok niej nie ma już żadnego rysunku");
    fixture.endCase(1);
    fixture.k.Omega_txt[1] = " = 1.13";
    fixture.k.Ile_dobor = 6;
    for (int i = 1; i <= 6; ++i) fixture.k.Linie_dobor[i] = "Kotwa " + std::to_string(i);
    fixture.k.Linie_dobor[3] = "Nośność kotwy na wyrywanie z betonu przy rozstawie osiowym kotew wynosi 115.0 kN";
    const auto lines = document(fixture);
    // The helper reports any text running under a picture; an empty list means every line beside
    // the sketch ends left of it.
    EXPECT_EQ(test::textsUnderPictures(lines), std::vector<std::string>{});
    // Cut at blanks, nothing lost; the case's lines after them move down.
    const auto at = std::find(lines.begin(), lines.end(), "Naprężenia w betonie pod blachą: 23.32 MPa > Rb = 10.6 MPa, nośność");
    ASSERT_NE(at, lines.end());
    // Each text line comes after its position command, so the continuation of a cut line lies two
    // entries further on.
    EXPECT_EQ(*(at + 2), "przekroczona");
    EXPECT_EQ(*(at + 4), "Wymagany współczynnik zwiększenia nośności betonu na docisk");
    EXPECT_EQ(*(at + 6), "wynosi");
    EXPECT_EQ(*(at + 8), "w");
    // Below the sketch a line keeps its whole length.
    EXPECT_NE(std::find(lines.begin(), lines.end(), fixture.k.Linie_wyn[3]), lines.end());
    // The long anchor line beside the sketch is cut after "przy".
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Nośność kotwy na wyrywanie z betonu przy"), lines.end());
}

// A cut name ends with "…", so the reader sees that text is missing.
TEST(PageDescription, TheHeaderFrameHoldsAsMuchOfALongProjectNameAsFitsLeftOfThePageNumber)
{
    Fixture fixture(1);
    fixture.endCase(1);
    std::string name;
    for (int i = 0; i < 20; ++i) name += "Hala nr " + std::to_string(i) + " ";
    fixture.report.Nagl[4] = name;  // 200 characters
    const auto frame = Ramka_strony(fixture.report, fixture.k);
    // This command positions the project-name line at x = 3 mm in a 3.5 high font; the shown text
    // is the next entry.
    const auto at = std::find(frame.begin(), frame.end(), "3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5");
    ASSERT_NE(at, frame.end());
    const std::string shown = *(at + 1);
    const std::string ellipsis = "…";
    ASSERT_TRUE(shown.ends_with(ellipsis));
    const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
    EXPECT_TRUE(name.starts_with(kept));
    EXPECT_LE(textWidthMm(shown, 3.5), 139.0);  // from x = 3 mm to 1 mm before the divider at 143 mm
    // Together with the check above, this shows the cut is the longest prefix that fits: one more
    // character plus "…" would exceed 139 mm.
    EXPECT_GT(textWidthMm(name.substr(0, kept.size() + 1) + ellipsis, 3.5), 139.0);
    EXPECT_EQ(fixture.report.Nagl[4], name);  // the report keeps it whole
    // at + 2 holds the position command of the next line, so at + 3 is the date line's text.
    EXPECT_EQ(*(at + 3), fixture.report.Nagl[5]);  // a line that fits stays as it is
}

TEST(PageDescription, ZapiszWydWritesBothFilesInCodePage1250)
{
    Fixture fixture(1);
    fixture.endCase(1);
    TempDir dir;
    // The temporary directory serves both as the output folder and as the program directory, so
    // the written document must equal reportDocument called with that path.
    Zapisz_wyd(fixture.report, fixture.k, dir.path());
    EXPECT_EQ(readTextLines(dir / kPageHeaderFileName).value(), Ramka_strony(fixture.report, fixture.k));
    EXPECT_EQ(readTextLines(dir / kDocumentFileName).value(), reportDocument(fixture.report, fixture.k, dir.path()));
    // The raw bytes must contain this single-byte sequence, so the header file is stored in the
    // code page, not as UTF-8.
    EXPECT_NE(readBytes(dir / kPageHeaderFileName).find("s\xB3up\xF3w"), std::string::npos);
}

}  // namespace
}  // namespace morvo
