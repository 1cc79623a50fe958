#include "canvas/bitmap.h"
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

    std::string rtf(RtfStyle style, const std::filesystem::path& pictures = "/nowhere")
    {
        f.build();
        return joined(ringRtfReport(f.report, f.k, style, test::exportTime(), pictures));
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

// Style B: each case's sketch stands in the row of the case's lines, after the case's caption
// and before the next case, an overstressed case's too: its bolt line, too long to leave the sketch
// room beside it with its note, ends before the note, which stands whole on the next line.
TEST_F(RingExports, EachCaseOfStyleBHasItsSketchBesideItsOwnLines)
{
    f.k.Teksty2[9] = "Naprężenia w najbardziej wytężonej śrubie kotwiącej: ";
    f.k.Teksty[2] = "  > fd - przekroczona nosnosc sruby!";
    f.setCase(1, 20, -12.34, 150, 12.5);
    f.setCase(2, 20, -12.34, 363.98, 8);
    f.setCase(3, 5, 0, 0, 6);
    f.build();
    ASSERT_FALSE(RtfBody::fitsBeside(f.report.Wyn_sruba[2], kRtfCaseBox));
    const std::string text = rtf(RtfStyle::B);
    const auto at = [&](const std::string& piece) {
        const std::size_t found = text.find(piece);
        EXPECT_NE(found, std::string::npos) << piece;
        return found;
    };
    const std::vector<std::string> sketches = {"SzkicOK1.bmp", "SzkicOK2.bmp", "gkrysOK.bmp"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::size_t caption = at("\\fs16 T16 " + std::to_string(n) + "\\"), sketch = at("\\\\import " + sketches[n - 1]);
        const std::size_t next = at(n < 3 ? "\\fs16 T16 " + std::to_string(n + 1) + "\\" : "\\fs16 T17 ");
        EXPECT_LT(caption, sketch);
        EXPECT_LT(sketch, next);
        EXPECT_EQ(text.substr(caption, sketch - caption).find("\\row"), std::string::npos) << "the sketch in another row";
        EXPECT_LT(text.rfind("\\row\n", caption), text.rfind("\\trowd", caption)) << "the caption outside a row";
    }
    EXPECT_EQ(count(text, "\\fs16 > fd - przekroczona nosnosc sruby!\\par"), 1u);
}

// The results heading and the blank line after it stay on one page with the first case: as the
// data lines grow, the page break that comes between the load table and the first case comes
// before the heading.
TEST_F(RingExports, TheResultsHeadingStaysOnThePageOfTheFirstCase)
{
    f.build();
    for (RtfStyle style : {RtfStyle::A, RtfStyle::B}) {
        SCOPED_TRACE(static_cast<int>(style));
        bool broken = false;
        for (std::string data; data.size() < 6000 && !broken; data += "dane dane ") {
            f.report.Dane_lin[7] = data;
            const std::string text = joined(ringRtfReport(f.report, f.k, style, test::exportTime(), "/nowhere"));
            const std::size_t table = text.rfind("\\row\n", text.find("\\fs16 T16 1\\"));
            const std::size_t pageBreak = text.find("\\page\n", table);
            if (pageBreak > text.find("\\fs16 T16 1\\")) continue;
            broken = true;
            EXPECT_LT(pageBreak, text.find("\\fs16 T8 \\par", table)) << data.size() << " characters of data";
        }
        EXPECT_TRUE(broken);
    }
}

// Six cases take more than a page in either style. A page break stands only between two
// blocks, and the next page starts with the header and its number, counted on from the
// report's first page 3, which stays as it is; a second export counts from the same page.
TEST_F(RingExports, APageBreakFallsBetweenBlocksAndRepeatsTheHeaderWithTheNextPageNumber)
{
    for (int n = 3; n <= 6; ++n) f.setCase(n, 20, -12.34, 150, 12.5);
    test::TempDir pictures;
    for (const char* name : {"Piersc.bmp", "Sily.bmp", "gkrysOK.bmp", "SzkicOK1.bmp", "SzkicOK3.bmp", "SzkicOK4.bmp",
                             "SzkicOK5.bmp", "SzkicOK6.bmp"})
        writeBmp(pictures.path() / name, RgbImage(1, 1, {0, 0, 0}));
    const std::string dashes = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    const std::string line = "\\pard\\plain\\tqr\\tx9046\\f1\\fs16 ";
    for (RtfStyle style : {RtfStyle::A, RtfStyle::B}) {
        SCOPED_TRACE(static_cast<int>(style));
        const std::string text = rtf(style, pictures.path());
        const std::size_t breaks = count(text, "\\page\n");
        EXPECT_GE(breaks, 1u);
        std::size_t at = 0;
        for (std::size_t page = 4; page < 4 + breaks; ++page) {
            at = text.find("\\page\n", at) + 6;
            const std::string before = text.substr(text.rfind('\n', at - 8) + 1, at - 7 - text.rfind('\n', at - 8));
            EXPECT_TRUE(before == "\\row\n" || before == "\\pard\\plain\\f1\\fs16 \\par\n" ||
                        before == "\\pard\\plain\\keep\\f1\\fs16 \\par\n")
                << "a page break after " << before;
            const std::string header = line + dashes + dashes + "\\par\n" + line + "N1\\par\n" + line + "N2\\par\n" +
                                       line + dashes + dashes + "\\par\n" + line + "N4\\par\n" + line +
                                       "12/12/26     09:07\\tab Strona " + std::to_string(page) + "\\par\n" + line +
                                       "N7\\par\n" + line + dashes + dashes + "\\par\n";
            EXPECT_EQ(text.substr(at, header.size()), header);
            const std::string next = text.substr(at + header.size(), 40);
            EXPECT_TRUE(next.starts_with("\\trowd") || next.starts_with("\\pard\\plain\\keep\\keepn"))
                << "a page starts with " << next;
        }
        EXPECT_EQ(count(text, "12/12/26"), breaks + 1);
        EXPECT_EQ(f.k.Strona, 3);
        EXPECT_EQ(rtf(style, pictures.path()), text);
    }
}

}  // namespace
}  // namespace morvo
