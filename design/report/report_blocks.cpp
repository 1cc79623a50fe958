/*
 * Turns the report arrays into the blocks that every report writer prints: the header lines of the
 * first page, a case's caption, its result lines sorted into plain and omega lines, and the
 * maxima.
 */
#include "report/report_blocks.h"

#include "format/number_format.h"

namespace morvo {

std::array<std::string, 8> headerLines(const ReportText& report, const MorvoK& k)
{
    std::array<std::string, 8> lines;
    // Nagl's entries 1 to 7 land at 0 to 6, so the eighth line stays empty and Nagl's entry 0 is
    // never read.
    for (std::size_t i = 1; i < report.Nagl.size(); ++i) lines[i - 1] = report.Nagl[i];
    lines[5] += formatNumber(static_cast<double>(k.Strona), "####");
    return lines;
}

std::string caseCaption(const MorvoK& k, int n) { return k.Teksty[16] + std::to_string(n); }

std::string omegaSubscript(const MorvoK& k) { return k.Norma == 1 ? "u" : "d"; }

void forEachResultLine(const MorvoK& k, int n, int& nrOmega,
                       const std::function<void(const std::string& line)>& plain,
                       const std::function<void(const std::string& line, const std::string& tail)>& omega)
{
    for (int i = n == 1 ? 1 : k.Koniec_wyn[n - 1] + 1; i <= k.Koniec_wyn[n]; ++i) {
        if (k.Omega_wyn[i] == 0) {
            plain(k.Linie_wyn[i]);
        } else if (k.Omega_wyn[i] == 1) {
            omega(k.Linie_wyn[i], k.Omega_txt.at(nrOmega));
            ++nrOmega;
        }
    }
}

std::array<std::string, 4> maximaLines(const ReportText& report, const MorvoK& k)
{
    return {report.Tytuly[3], k.Teksty[18] + formatNumber(k.Max_sigb, "##0.0# MPa"),
            k.Teksty[19] + formatNumber(k.Max_sigs, "# ##0.0# MPa"),
            k.Teksty[20] + formatNumber(k.Max_S, "## ##0.0# kN")};
}

}  // namespace morvo
