#include "radial/ring_page_description.h"
#include "radial/ring_report.h"
#include "radial/ring_settings_file.h"
#include "ring_report_fixture.h"
#include "support/format_locale_guard.h"
#include "support/temp_dir.h"
#include "support/text_beside_pictures.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

using test::RingReportFixture;

class RingReportTest : public ::testing::Test {
protected:
    test::FormatLocaleGuard locale{test::pointLocale()};
    RingReportFixture f;
};

TEST_F(RingReportTest, GeneralDataAndLoadTable)
{
    f.setCase(1, 2.0, 0, 0, 5);
    f.k.setLoad(1, 1234.5f, 10, 0.25f);
    f.build();
    const auto& d = f.report.Dane_lin;
    EXPECT_EQ(d[1], "R1  300 mm");
    EXPECT_EQ(d[2], "R2  100 mm");
    EXPECT_EQ(d[3], "T12 B20T33        Eb = 29000 MPa      E/Eb = 7.07");
    EXPECT_EQ(d[4], "T7 ");
    EXPECT_EQ(d[5], "    T13 St3SX (A-I)   fd = 210 MPa");
    EXPECT_EQ(d[6], "R3  250 mm");
    EXPECT_EQ(d[7], "    8R8 24  (3.53 cm2)R4 196.3 mm");
    EXPECT_EQ(f.k.Linie_obc[0], "T14 ");
    EXPECT_EQ(f.k.Linie_obc[1], "                    N                      M1                       Vx");
    EXPECT_EQ(f.k.Linie_obc[2], "T15 1     1 234.50 kN      10.00 kNm      0.25 kN      ");
    EXPECT_EQ(f.k.Linie_obc[3], "");
    EXPECT_EQ(f.report.Tytuly[0], "T8 ");
    EXPECT_EQ(f.report.Tytuly[3], "T17 ");

    // A solid plate and a large ring print every radius in full.
    f.k.R_wewn = 0;
    f.k.R_zewn = 12000;
    f.build();
    EXPECT_EQ(f.report.Dane_lin[2], "R2  0 mm");
    EXPECT_EQ(f.report.Dane_lin[1], "R1 12 000 mm");
}

// Bolt force F = s As / 10: 200 MPa on 3.53 cm² is 70.6 kN. The concrete is classified against
// Rb = 10 MPa: below Rb, from Rb to 2 Rb with the omega ratio sb / Rb, above 2 Rb.
TEST_F(RingReportTest, CaseLinesAndStatusAtTheEdges)
{
    struct Case {
        double e, a, bolt, concrete;
        const char* os;
        const char* sruba;
        const char* beton;
        bool omega;
        Single ratio;
        bool boltsOk, resultOk;
    };
    const Case cases[] = {
        {20, -12.34, 200, 9.99, "R5 R7   a = 123 mm", "R9 200.00 MPa,      70.6 kN", "T3 9.99 MPa < Rb = 10.0 MPa",
         false, 0, true, true},
        {20, 4.56, 210, 10, "R5 R6   a = 46 mm", "R9 210.00 MPa,      74.1 kN", "T3 10.00 MPa", true, 1.0f, true,
         true},
        // Above fd the bolt line carries the note of language line 2.
        {20, 4.56, 210.01, 20, "R5 R6   a = 46 mm", "R9 210.01 MPa,      74.1 kNT2 ", "T3 20.00 MPa", true, 2.0f,
         false, true},
        {20, 4.56, 100, 20.01, "R5 R6   a = 46 mm", "R9 100.00 MPa,      35.3 kN", "T3 20.01 MPaT4 ", false, 0,
         true, false},
        // At the kern radius the ring is wholly compressed: no axis, no bolt stress.
        {60.0 / 8 * (1 + 1.0 / 9), 0, 0, 15, "", "R10 ", "T3 15.00 MPa", true, 1.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sruba);
        RingReportFixture g;
        g.setCase(1, c.e, c.a, c.bolt, c.concrete);
        g.build();
        EXPECT_EQ(g.report.Wyn_os[1], c.os);
        EXPECT_EQ(g.report.Wyn_sruba[1], c.sruba);
        EXPECT_EQ(g.report.Wyn_beton[1], c.beton);
        EXPECT_EQ(g.report.Wyn_omega[1], c.omega ? "T5 " : " ");
        if (c.omega) {
            EXPECT_FLOAT_EQ(g.k.Omega_u[1], c.ratio);
        }
        EXPECT_EQ(g.k.Sruby_ok, c.boltsOk);
        EXPECT_EQ(g.k.Wynik_jest, c.resultOk);
    }
}

// A failed check of one case stays failed whatever the later cases show.
TEST_F(RingReportTest, AFailedCaseKeepsTheStatusFailed)
{
    f.k.Sruby_ok = false;  // the horizontal force of case 1, as the solver leaves it
    f.setCase(1, 20, 4.56, 250, 30);
    f.setCase(2, 2, 0, 0, 5);
    f.build();
    EXPECT_FALSE(f.k.Sruby_ok);
    EXPECT_FALSE(f.k.Wynik_jest);
}

// The page-description documents, line by line, of small fixtures.
class RingGolden : public RingReportTest {
protected:
    void expectGolden(const std::string& name)
    {
        f.build();
        const auto expected = readTextLines(std::filesystem::path(MORVO_TEST_DATA) / name);
        ASSERT_TRUE(expected) << name;
        EXPECT_EQ(ringDocument(f.report, f.k, "/prog"), *expected);
    }
};

TEST_F(RingGolden, OneCaseInTheKern)
{
    f.setCase(1, 2.0, 0, 0, 5.5);
    f.k.Linie_V[1] = "T46 ";
    expectGolden("kern.wyd");
}

TEST_F(RingGolden, OneCrackedCaseWithAnOmegaLine)
{
    f.setCase(1, 20, -12.34, 150, 12.5);
    expectGolden("cracked_omega.wyd");
}

TEST_F(RingGolden, TwoCasesWithTheirMaxima)
{
    f.setCase(1, 20, 4.56, 150, 8);
    f.setCase(2, 5, 0, 0, 6);
    f.k.Max_sigb = static_cast<Single>(8 * kKgCm2PerMpa);
    f.k.Max_sigs = static_cast<Single>(150 * kKgCm2PerMpa);
    f.k.Max_S = static_cast<Single>(f.k.Max_sigs * f.k.As_sruby);  // 52.95 kN
    expectGolden("two_cases.wyd");
}

// The results heading and the empty line after it open the first case's block, which the print
// utility keeps on one page.
TEST_F(RingReportTest, TheResultsHeadingOpensTheFirstCasesBlock)
{
    f.setCase(1, 20, 4.56, 150, 8);
    f.setCase(2, 5, 0, 0, 6);
    f.build();
    const auto lines = ringDocument(f.report, f.k, "/prog");
    const auto heading = std::find(lines.begin(), lines.end(), "T8 ");
    ASSERT_GE(heading - lines.begin(), 2);
    EXPECT_EQ(*(heading - 2), "16");
    const auto caption = std::find(heading, lines.end(), "T16 1");
    ASSERT_NE(caption, lines.end());
    EXPECT_EQ(std::find(heading, caption, "17"), caption);
}

TEST_F(RingReportTest, TheShearLineEndsLeftOfItsSketch)
{
    f.setCase(1, 20, 4.56, 150, 12.5);
    f.k.Linie_V[1] = "Siła pozioma przenoszona przez wszystkie kotwy: warunek rozciągania ze ścinaniem spełniony";
    f.build();
    const auto lines = ringDocument(f.report, f.k, "/prog");
    EXPECT_EQ(test::textsUnderPictures(lines), std::vector<std::string>{});
    const auto at = std::find(lines.begin(), lines.end(), "Siła pozioma przenoszona przez wszystkie kotwy: warunek rozciągania ze");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 2), "ścinaniem spełniony");
    // 4.5 mm down for the cut, then the case's 6 mm.
    const auto yOf = [](const std::string& command) { return std::stod(command.substr(5)); };  // after "3,6.,"
    EXPECT_DOUBLE_EQ(yOf(*(at + 1)) - yOf(*(at - 1)), 4.5);
}

// The bolt line of 363.98 MPa on 3.53 cm², 128.5 kN, is too long for the space beside the case's
// sketch in every language: it ends before the note above fd, which stands whole on the next line.
TEST_F(RingReportTest, TheNoteOfABoltAboveFdStaysWholeInEveryLanguage)
{
    for (Integer language = 0; language <= 4; ++language) {
        f.k.Jezyk = language;
        ASSERT_TRUE(Czytaj_jezyk(f.k, MORVO_PROGRAM_DIR)) << language;
        f.setCase(1, 20, 4.56, 363.98, 8);
        f.build();
        const std::string& note = f.k.Teksty[2];
        ASSERT_TRUE(note.starts_with("  > fd - ")) << note;
        const auto lines = ringDocument(f.report, f.k, "/prog");
        const auto head = std::find(lines.begin(), lines.end(), f.k.Teksty2[9] + "363.98 MPa,      128.5 kN");
        ASSERT_NE(head, lines.end()) << language;
        ASSERT_LT(head + 2, lines.end());
        EXPECT_EQ(*(head + 2), note.substr(2)) << language;
    }
    // A line that fits keeps its note.
    f.k.Teksty2[9] = "R9 ";
    f.k.Teksty[2] = "  > fd!";
    f.build();
    const auto lines = ringDocument(f.report, f.k, "/prog");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "R9 363.98 MPa,      128.5 kN  > fd!"), lines.end());
}

TEST_F(RingGolden, AnAnchorBlockOfFourLines)
{
    f.setCase(1, 20, 4.56, 150, 8);
    f.k.Linie_dobor[1] = "Kotwa F-24-1550";
    f.k.Linie_dobor[2] = "Nośność";
    f.k.Linie_dobor[3] = "d = 24 mm";
    f.k.Linie_dobor[4] = "tpg = 50 mm";
    f.k.Ile_dobor = 4;
    expectGolden("anchor_short.wyd");
}

TEST_F(RingReportTest, BothFilesAreWrittenInCodePage1250)
{
    test::TempDir dir;
    f.setCase(1, 2.0, 0, 0, 5.5);
    f.report.Nagl[1] = "Zakotwienie słupów";
    f.build();
    writeRingCommandFiles(f.report, f.k, dir.path());
    EXPECT_EQ(readTextLines(dir / "MORVORAD1.wyd").value(), ringPageFrame(f.report, f.k));
    EXPECT_EQ(readTextLines(dir / "MORVORAD.wyd").value(), ringDocument(f.report, f.k, dir.path()));
    EXPECT_NE(test::readBytes(dir / "MORVORAD1.wyd").find("s\xB3up\xF3w"), std::string::npos);
}

}  // namespace
}  // namespace morvo
