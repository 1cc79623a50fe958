/*
 * Checks the text blocks built from MorvoK: buildReportBlocks fills the load table and the
 * general-data lines, and buildHeader fills the header lines together with the footing label.
 * Texts are set to "T<i> " so each expected string shows which text was used. A locale guard
 * decides whether decimals print with a point or a comma.
 */
#include "report/report_text.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

MorvoK withTexts()
{
    MorvoK k;
    // Unlike the fixture's texts, these are short so the column positions in the expected lines
    // stay easy to read.
    for (int i = 1; i <= 66; ++i) k.Teksty[i] = "T" + std::to_string(i) + " ";
    return k;
}

TEST(ReportText, LoadTableColumnsAndRows)
{
    test::FormatLocaleGuard point(test::pointLocale());
    MorvoK k = withTexts();
    k.Liczba_przyp = 2;
    k.Obc_N[1] = 1234.5f;
    k.Obc_M1[1] = -20.5;
    k.Obc_N[2] = 5;
    ReportText report;
    buildReportBlocks(report, k, "St0S");
    EXPECT_EQ(k.Linie_obc[0], "T14 ");
    const std::string& header = k.Linie_obc[1];
    // The header pads each column heading to a fixed position, up to "Vy" at 109 in a
    // 111-character line.
    EXPECT_EQ(header.size(), 111u);
    EXPECT_EQ(header.find("N"), 20u);
    EXPECT_EQ(header.find("M1"), 43u);
    EXPECT_EQ(header.find("M2"), 68u);
    EXPECT_EQ(header.find("Vx"), 90u);
    EXPECT_EQ(header.find("Vy"), 109u);
    // Thousands are split by a space (1 234.50), the minus sign stands apart from the digits, and
    // unset loads print as 0.00.
    EXPECT_EQ(k.Linie_obc[2], "T15 1     1 234.50 kN     - 20.50 kNm      0.00 kNm     0.00 kN       0.00 kN");
    // With two cases the rows are entries 2 and 3, so entry 4 is empty.
    EXPECT_EQ(k.Linie_obc[4], "");
}

TEST(ReportText, GeneralDataForCatalogueAndUserSteel)
{
    test::FormatLocaleGuard comma(test::commaLocale());
    MorvoK k = withTexts();
    k.Lx_cm = 120;
    k.Ly_cm = 80;
    k.Klasa_bet = "B20";
    k.Typ_stopy = 1;
    k.Eb = 27500;
    k.n_Eb = 7.45f;
    k.Stal_fd = 205;
    k.Klasa_stali = " (A-I) ";
    ReportText report;
    buildReportBlocks(report, k, "St3SX,St3SY,St3S,St3V,St3W");
    // Lx_cm = 120 prints as 1 200 mm, while y = 800 mm gets a leading space instead of a group
    // separator.
    EXPECT_EQ(report.Dane_lin[1], "T10 x = 1 200 mm");
    EXPECT_EQ(report.Dane_lin[2], "T11 y =  800 mm");
    // Under the comma locale, 7.45f prints as 7,45.
    EXPECT_EQ(report.Dane_lin[3], "T12 B20T34        Eb = 27500 MPa      E/Eb = 7,45");
    EXPECT_EQ(report.Dane_lin[4], "T13 St3SX,St3SY,St3S,St3V,St3W (A-I)   fd = 205 MPa");
    EXPECT_EQ(k.Linie_srub[0], "T7 ");
    EXPECT_EQ(report.Tytuly, (std::array<std::string, 4>{"T8 ", "T9 ", "", "T17 "}));

    // A user steel replaces the grade list and class with its own name and adds Re and Rm to the
    // line.
    k.Su_jest = true;
    k.Su_nazwa = "S355";
    k.Stal_fd = 305;
    k.Su_Re = 355;
    k.Su_Rm = 490;
    buildReportBlocks(report, k, "inna stal");
    EXPECT_EQ(report.Dane_lin[4], "T13 S355  fd = 305 MPa  Re = 355 MPa  Rm = 490 MPa");
}

TEST(ReportText, HeaderLinesAndFootingLabel)
{
    test::FormatLocaleGuard point(test::pointLocale());
    MorvoK k;
    k.Norma = 0;
    k.Naz_proj = "Hala A";
    ReportText report;
    report.Ozn_stopy = footingLabel("Stopa ŻELBETOWA nr 12 pod słupem skrajnym");
    // The label is cut to 32 characters, counting each Polish letter as one character, which ends
    // it at "słupem".
    EXPECT_EQ(report.Ozn_stopy, "Stopa ŻELBETOWA nr 12 pod słupem");
    std::tm now{};
    now.tm_year = 126;
    now.tm_mon = 11;
    // tm_mon counts from zero, so 11 shows as 12 in the expected stamp.
    now.tm_mday = 12;
    now.tm_hour = 9;
    now.tm_min = 7;
    buildHeader(report, k, now);
    EXPECT_EQ(report.Nagl[1], "Zakotwienie słupów stalowych wg PN-B-03215:1999 oraz PN-84/B-03264");
    EXPECT_EQ(report.Nagl[4], "Hala A");
    EXPECT_EQ(report.Nagl[5], "12/12/26     09:07");
    EXPECT_EQ(report.Nagl[6], "Strona ");
    EXPECT_EQ(report.Nagl[7], "Stopa ŻELBETOWA nr 12 pod słupem");
    // Norma 1 changes only the second standard named in the title.
    k.Norma = 1;
    buildHeader(report, k, now);
    EXPECT_EQ(report.Nagl[1], "Zakotwienie słupów stalowych wg PN-B-03215:1999 oraz PN-B-03264:1999");
}

}  // namespace
}  // namespace morvo
