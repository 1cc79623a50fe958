/*
 * Lays out the plain-text report in the printed report's block order: the header, the data and
 * bolt lines, the load table, then each load case with its result lines, and the maxima, plate and
 * anchor blocks when there are any.
 */
#include "report/text_export.h"

#include "report/load_table.h"
#include "report/report_blocks.h"

namespace morvo {

std::vector<std::string> textReport(const ReportText& report, const MorvoK& k)
{
    const auto header = headerLines(report, k);
    std::vector<std::string> lines(header.begin(), header.end());
    for (int i = 1; i <= 4; ++i) lines.push_back(report.Dane_lin[i]);
    for (int i = 0; i <= k.Liczba_srub; ++i) lines.push_back(k.Linie_srub[i]);
    lines.push_back(k.Linie_obc[0]);
    const auto table = loadTableLines(loadTable(k));
    lines.insert(lines.end(), table.begin(), table.end());
    // The load lines at index 0 and Liczba_przyp + 2 frame the table; the load rows between them
    // are not copied, and the table built from k stands there instead.
    lines.push_back(k.Linie_obc[k.Liczba_przyp + 2]);
    // The same variable goes to every case's call; it is not reset per case.
    int nrOmega = 1;
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        lines.push_back(caseCaption(k, n));
        if (!k.Calk_sc[n]) lines.insert(lines.end(), {report.Opis_AB[n - 1], report.Tytuly[1]});
        lines.push_back(report.Tytuly[2]);
        forEachResultLine(
            k, n, nrOmega, [&](const std::string& line) { lines.push_back(line); },
            [&](const std::string& line, const std::string& tail) {
                lines.push_back(line + "omega " + omegaSubscript(k) + tail);
            });
        lines.push_back(report.Tytuly[2]);
    }
    if (k.Liczba_przyp > 1) {
        const auto maxima = maximaLines(report, k);
        lines.insert(lines.end(), maxima.begin(), maxima.end());
    }
    if (k.Ile_blachy > 0) lines.insert(lines.end(), k.Linie_blachy.begin(), k.Linie_blachy.begin() + k.Ile_blachy + 1);
    if (k.Ile_dobor > 0) lines.insert(lines.end(), k.Linie_dobor.begin() + 1, k.Linie_dobor.begin() + k.Ile_dobor + 1);
    return lines;
}

}  // namespace morvo
