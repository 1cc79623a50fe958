#include "design/report/export_fixture.h"
#include "radial/ring_exports.h"
#include "ring_report_fixture.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvo {
namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

class RingExports : public ::testing::Test {
protected:
    RingExports()
    {
        f.setCase(1, 20, -12.34, 150, 12.5);  // cracked, with an omega line
        f.setCase(2, 5, 0, 0, 6);             // within the kern
        f.k.Max_sigb = static_cast<Single>(12.5 * kKgCm2PerMpa);
        f.k.Max_sigs = static_cast<Single>(150 * kKgCm2PerMpa);
        f.k.Max_S = static_cast<Single>(f.k.Max_sigs * f.k.As_sruby);
        f.k.Linie_dobor[1] = "Kotwa F-24-1550";
        f.k.Ile_dobor = 1;
    }

    std::string rtf(RtfStyle style)
    {
        f.build();
        return joined(ringRtfReport(f.report, f.k, style, test::exportTime(), "/nowhere"));
    }

    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RingReportFixture f;
};

// The text file: header, data, loads in columns (each heading at the right end of its
// column, where its values end), each case without its shear line, the maxima; no anchor
// block. The omega ratio is omega d unless the settings carry the standard Norma 1.
TEST_F(RingExports, TheTextFileHoldsTheReportLinesInOrder)
{
    f.build();
    const std::vector<std::string> expected = {
        "N1", "N2", "N4", "N5", "Strona 3", "N7",
        "R1  300 mm", "R2  100 mm", "T12 B20T33        Eb = 29000 MPa      E/Eb = 7.07", "T7 ",
        "    T13 St3SX (A-I)   fd = 210 MPa", "R3  250 mm", "    8R8 24  (3.53 cm2)R4 196.3 mm",
        "T14 ", "                  N             M1           Vx",
        "T15 1     500.00 kN     100.00 kNm     20.00 kN",
        "T15 2     500.00 kN      25.00 kNm     20.00 kN", "",
        "T16 1", "R5 R7   a = 123 mm", "R9 150.00 MPa,      53.0 kN", "T3 12.50 MPa", "T5 omega d = 1.25", "",
        "T16 2", "R10 ", "T3 6.00 MPa < Rb = 10.0 MPa", "",
        "T17 ", "T18 12.5 MPa", "T19  150.0 MPa", "T20  52.95 kN"};
    EXPECT_EQ(ringTextReport(f.report, f.k), expected);
    f.k.Norma = 1;
    EXPECT_EQ(ringTextReport(f.report, f.k)[22], "T5 omega u = 1.25");
}

TEST_F(RingExports, TheRtfPlacesTheSketchOrTheWholeRingPictureAndLeavesOutShearAndAnchor)
{
    for (RtfStyle style : {RtfStyle::A, RtfStyle::B}) {
        const std::string text = rtf(style);
        for (const char* file : {"Piersc.bmp", "Sily.bmp", "SzkicOK1.bmp", "gkrysOK.bmp"})
            EXPECT_EQ(count(text, std::string("\\\\import ") + file + "}"), 1u) << file;
        EXPECT_EQ(count(text, "\\fs16 R5 R7   a = 123 mm\\par"), 1u);
        // The RTF, like the printed report, writes omega u whatever the standard.
        EXPECT_EQ(count(text, "\\fs16 T5 {\\f2\\fs16 \\u969w}{\\f1\\fs10 u} = 1.25\\par"), 1u);
        EXPECT_EQ(text.find("V1"), std::string::npos);
        EXPECT_EQ(text.find("Kotwa"), std::string::npos);
        EXPECT_EQ(count(text, "\\fs16 T20  52.95 kN\\par"), 1u);
    }
}

// Style B: cases of 25 from 150 fill 175, 200, 225; the fourth would pass 240 and opens page 4
// of a report that starts at page 3. Style A: the first row of 25 and three texts of 15 reach
// 220, so the second row opens the new page. The report's own page number stays.
TEST_F(RingExports, APageBreakRepeatsTheHeaderWithTheNextPageNumber)
{
    f.setCase(3, 5, 0, 0, 6);
    f.setCase(4, 5, 0, 0, 6);
    f.k.Liczba_przyp = 4;
    const std::string dashes = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    ASSERT_EQ(dashes.size(), 87u);
    for (RtfStyle style : {RtfStyle::A, RtfStyle::B}) {
        const std::string text = rtf(style);
        EXPECT_EQ(count(text, "\\pagebb"), 1u);
        const std::size_t firstBreak = text.find("\\pagebb");
        const std::size_t fourth = text.find("\\fs16 T16 4\\par");
        EXPECT_LT(firstBreak, fourth);
        EXPECT_GT(firstBreak, text.find("\\fs16 T16 3\\par"));
        // The page number at the right end of the date line, once.
        EXPECT_NE(text.find("\\fs16 12/12/26     09:07\\tab Strona 4\\par", firstBreak), std::string::npos);
        EXPECT_EQ(count(text, "12/12/26"), 2u);
        EXPECT_NE(text.find("\\pard\\plain\\pagebb\\tqr\\tx9046\\f1\\fs16 " + dashes + dashes + "\\par"),
                  std::string::npos);
        EXPECT_EQ(f.k.Strona, 3);
        EXPECT_EQ(rtf(style), text);  // a second export counts from the same page
    }
}

}  // namespace
}  // namespace morvo
