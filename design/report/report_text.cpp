/*
 * Builds the report's texts: the header lines, the general-data lines and the load table with one
 * row per load case. buildHeader picks the standard by k.Norma and hands it to fillHeader.
 * buildReportBlocks fills ReportText and also writes the bolt caption and the load lines into
 * MorvoK itself. For that reason k's texts, dimensions and loads must already be set before it is
 * called.
 */
#include "report/report_text.h"

#include "format/number_format.h"
#include "text/utf8.h"

#include <chrono>

namespace morvo {

namespace {

// footingLabel cuts an answer down to this many characters.
constexpr std::size_t kFootingLabelLength = 32;

constexpr const char* kLoadTableHeader =
    "                    N                      M1                       M2                    "
    "Vx                 Vy";

std::string generalSteelLine(const MorvoK& k, const std::string& steelListEntry)
{
    // With the user's own steel (Su_jest), the line carries that steel's name with its Re and Rm.
    // Otherwise it carries the chosen list entry and the grade name.
    if (k.Su_jest) {
        return k.Teksty[13] + k.Su_nazwa + "  fd = " + formatNumber(k.Stal_fd, "####") + " MPa" +
               "  Re = " + formatNumber(k.Su_Re, "####") + " MPa" + "  Rm = " +
               formatNumber(k.Su_Rm, "####") + " MPa";
    }
    return k.Teksty[13] + steelListEntry + k.Klasa_stali + "  fd = " + formatNumber(k.Stal_fd, "####") +
           " MPa";
}

std::string loadRow(const MorvoK& k, int n)
{
    return k.Teksty[15] + formatNumber(static_cast<double>(n), "##     ") +
           formatNumber(k.Obc_N[n], "### ##0.00 kN     ") + formatNumber(k.Obc_M1[n], "### ##0.00 kNm     ") +
           formatNumber(k.Obc_M2[n], "### ##0.00 kNm    ") + formatNumber(k.Obc_Vx[n], "### ##0.00 kN      ") +
           formatNumber(k.Obc_Vy[n], "### ##0.00 kN");
}

}  // namespace

std::string footingLabel(const std::string& answer) { return utf8Prefix(answer, kFootingLabelLength); }

std::tm localNow()
{
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills this local struct, not a shared static buffer.
    localtime_r(&time, &local);
    return local;
}

void fillHeader(std::array<std::string, 8>& Nagl, const std::string& standards, const std::string& maker,
                const std::string& project, const std::string& footing, const std::tm& now)
{
    // Entries 0 and 3 are not set here. Entry 6 gets only "Strona ", and the page number is
    // appended when a header is printed, by headerLines or per page in the RTF writer.
    Nagl[1] = "Zakotwienie słupów stalowych wg PN-B-03215:1999 oraz " + standards;
    Nagl[2] = maker;
    Nagl[4] = project;
    Nagl[5] = headerTime(now);
    Nagl[6] = "Strona ";
    Nagl[7] = footing;
}

std::string headerTime(const std::tm& now)
{
    return formatDateTime(now, "dd/mm/yy") + "     " + formatDateTime(now, "hh:mm");
}

std::string headerTime(const std::tm& now, std::size_t blanks, Integer page)
{
    return headerTime(now) + std::string(blanks, ' ') + "Strona " + formatNumber(static_cast<double>(page), "####");
}

void buildHeader(ReportText& report, const MorvoK& k, const std::tm& now)
{
    fillHeader(report.Nagl, k.Norma == 0 ? "PN-84/B-03264" : "PN-B-03264:1999",
               "Program Morvo 2005 Pr - zakotwienia słupów stalowych w stopach fundamentowych", k.Naz_proj,
               report.Ozn_stopy, now);
}

void buildReportBlocks(ReportText& report, MorvoK& k, const std::string& steelListEntry)
{
    k.Linie_srub[0] = k.Teksty[7];
    report.Tytuly = {k.Teksty[8], k.Teksty[9], "", k.Teksty[17]};

    // Lx_cm and Ly_cm are in centimetres, and times 10 gives millimetres, so 45 cm prints as 450
    // mm.
    report.Dane_lin[1] = k.Teksty[10] + "x = " + formatNumber(k.Lx_cm * 10, "## ###") + " mm";
    report.Dane_lin[2] = k.Teksty[11] + "y = " + formatNumber(k.Ly_cm * 10, "## ###") + " mm";
    // The bool adds 0 or 1, so footing type 1 takes Teksty[34] and any other type takes
    // Teksty[33].
    report.Dane_lin[3] = k.Teksty[12] + k.Klasa_bet + k.Teksty[33 + (k.Typ_stopy == 1)] + "       Eb = " +
                         formatNumber(k.Eb, "####### MPa      E/Eb = ") +
                         numberText(k.n_Eb);
    report.Dane_lin[4] = generalSteelLine(k, steelListEntry);

    // The table is emptied first so that no rows stay behind from a call with more cases. Row n
    // lands at n + 1, after the caption at 0 and the heading at 1. The line at Liczba_przyp + 2,
    // which the RTF writer prints, is therefore empty.
    k.Linie_obc.fill("");
    k.Linie_obc[0] = k.Teksty[14];
    k.Linie_obc[1] = kLoadTableHeader;
    for (int n = 1; n <= k.Liczba_przyp; ++n) k.Linie_obc[n + 1] = loadRow(k, n);
}

}  // namespace morvo
