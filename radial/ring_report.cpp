/*
 * Builds the text of the ring program's report from the shared MorvoKOK state: the page header,
 * the general-data lines, the load table, the result lines of each case and the maxima.
 * buildRingReport fills the headings and data lines and also rewrites k.Linie_obc. buildCaseLines
 * is called once per case; it can clear k.Sruby_ok or k.Wynik_jest and stores the omega ratio that
 * omegaValue formats later. Stresses held in k are divided by kKgCm2PerMpa to print MPa.
 * boltLineParts splits a bolt line that buildCaseLines marked at the overload note Teksty[2].
 */
#include "radial/ring_report.h"

#include "format/number_format.h"
#include "report/report_text.h"

#include <cmath>

namespace morvo {

namespace {

// Column titles spaced to sit over the fixed-width fields that loadRow's patterns produce.
constexpr const char* kLoadTableHeader = "                    N                      M1                       Vx";

std::string loadRow(const MorvoKOK& k, int n)
{
    // The label Teksty[15], the case number, then N, M and V, each padded by its pattern so rows
    // line up under kLoadTableHeader.
    return k.Teksty[15] + formatNumber(static_cast<double>(n), "##     ") +
           formatNumber(k.Obc_N[n], "### ##0.00 kN     ") + formatNumber(k.Obc_M[n], "### ##0.00 kNm     ") +
           formatNumber(k.Obc_V[n], "### ##0.00 kN      ");
}

// The neutral-axis line: its side of the centre and its distance in mm.
std::string axisLine(const MorvoKOK& k, int n)
{
    const auto& t = k.Teksty2;
    // A positive Os_a picks t[6], any other value t[7], and the distance is |Os_a| × 10 mm: Os_a =
    // -12.5 gives t[7] and "a = 125 mm".
    return t[5] + (k.Os_a[n] > 0 ? t[6] : t[7]) + "  a = " + formatNumber(std::fabs(k.Os_a[n]) * 10, "#####0") +
           " mm";
}

}  // namespace

LoadTable ringLoadTable(const MorvoKOK& k)
{
    // The same loads as Linie_obc but as table cells; cases run from 1 to Liczba_przyp, slot 0
    // unused.
    LoadTable table{{"N", "M1", "Vx"}, {}};
    for (int n = 1; n <= k.Liczba_przyp; ++n)
        table.rows.push_back({loadRowLabel(k.Teksty[15], n), loadValue(k.Obc_N[n], "kN"), loadValue(k.Obc_M[n], "kNm"),
                              loadValue(k.Obc_V[n], "kN")});
    return table;
}

// Case 3 gives "SzkicOK3.bmp".
std::string ringCaseSketchFileName(int n) { return "SzkicOK" + std::to_string(n) + ".bmp"; }

void buildRingHeader(std::array<std::string, 8>& Nagl, const MorvoKOK& k, const std::tm& now)
{
    fillHeader(Nagl, "PN-B-03264:2002",
               "Program Morvo 2005 Ok - zakotwienia słupów stalowych na blachach pierścieniowych", k.Naz_proj,
               k.Ozn_stopy, now);
}

void buildRingReport(RingReport& report, MorvoKOK& k, const std::string& steelListEntry)
{
    const auto& t = k.Teksty;
    const auto& t2 = k.Teksty2;
    report.Tytuly = {t[8], "", "", t[17]};
    report.Dane_lin[1] = t2[1] + formatNumber(k.R_zewn, "## ##0") + " mm";
    report.Dane_lin[2] = t2[2] + formatNumber(k.R_wewn, "## ##0") + " mm";
    // The comparison adds 0 or 1 to the index: Typ_stopy 1 picks t[34], any other value t[33].
    report.Dane_lin[3] = t[12] + k.Klasa_bet + t[33 + (k.Typ_stopy == 1)] + "       Eb = " +
                         formatNumber(k.Eb, "####### MPa      E/Eb = ") + formatNumber(k.n_Eb, "##.##");
    report.Dane_lin[4] = t[7];
    report.Dane_lin[5] = "    " + t[13] + steelListEntry + k.Klasa_stali + "  fd = " + formatNumber(k.Stal_fd, "####") +
                         " MPa";
    report.Dane_lin[6] = t2[3] + formatNumber(k.R_srub, "## ##0") + " mm";
    report.Dane_lin[7] = "    " + std::to_string(k.Liczba_srub) + t2[8] + std::to_string(k.Fi_sruby) + "  (" +
                         formatNumber(k.As_sruby, "##.##") + " cm2" + ")" + t2[4] +
                         formatNumber(k.Rozstaw, "###0.0") + " mm";

    // Cleared first so that lines of an earlier run with more cases do not stay; title at 0,
    // column header at 1, case n at n + 1.
    k.Linie_obc.fill("");
    k.Linie_obc[0] = t[14];
    k.Linie_obc[1] = kLoadTableHeader;
    for (int n = 1; n <= k.Liczba_przyp; ++n) k.Linie_obc[n + 1] = loadRow(k, n);
}

void buildCaseLines(RingReport& report, MorvoKOK& k, int n)
{
    // Only cases with tension bolts get an axis line, so an earlier case's line must not remain;
    // the other lines are always overwritten.
    report.Wyn_os[n].clear();
    if (k.hasTensionBolts(n)) {
        report.Wyn_os[n] = axisLine(k, n);
        const double s = k.Sig_s[n] / kKgCm2PerMpa;
        // The bolt force is the stress times the bolt area, scaled by 0.1 and the same divisor to
        // print kN.
        const double F = k.Sig_s[n] * (k.As_sruby * 0.1) / kKgCm2PerMpa;
        report.Wyn_sruba[n] = k.Teksty2[9] + formatNumber(s, "###0.00") + " MPa" + ",      " +
                              formatNumber(F, "#######0.0") + " kN";
        // The note Teksty[2] is appended at the end, where boltLineParts looks for it; this
        // function never sets Sruby_ok back to true.
        if (s > k.Stal_fd) {
            report.Wyn_sruba[n] += k.Teksty[2];
            k.Sruby_ok = false;
        }
    } else {
        report.Wyn_sruba[n] = k.Teksty2[10];
    }
    const double sb = k.Sig_b[n] / kKgCm2PerMpa;
    report.Wyn_beton[n] = k.Teksty[3] + formatNumber(sb, "##0.00") + " MPa";
    report.Wyn_omega[n] = " ";
    // Three bands: above 2 Rb fails, below Rb passes, Rb to 2 Rb stores omega = sb / Rb. With Rb =
    // 10 MPa: 25 fails, 8 prints "< Rb", 15 stores 1.5.
    if (sb > 2 * k.Rb) {
        report.Wyn_beton[n] += k.Teksty[4];
        k.Wynik_jest = false;
    } else if (sb < k.Rb) {
        report.Wyn_beton[n] += " < Rb = " + formatNumber(k.Rb, "###.0 MPa");
    } else {
        k.Omega_u[n] = static_cast<Single>(k.Sig_b[n] / (k.Rb * kKgCm2PerMpa));
        report.Wyn_omega[n] = k.Teksty[5];
    }
}

std::string ringCaseCaption(const MorvoKOK& k, int n) { return k.Teksty[16] + std::to_string(n); }

std::vector<std::string> boltLineParts(const MorvoKOK& k, const std::string& line)
{
    const std::string& note = k.Teksty[2];
    // An empty or all-blank note gives npos, and the line is then returned whole.
    const std::size_t noteAt = note.find_first_not_of(' ');
    if (noteAt == std::string::npos || !line.ends_with(note)) return {line};
    return {line.substr(0, line.size() - note.size()), note.substr(noteAt)};
}

std::string omegaValue(const MorvoKOK& k, int n, const char* pattern) { return formatNumber(k.Omega_u[n], pattern); }

std::string omegaSubscript(const MorvoKOK& k) { return k.Norma == 1 ? "u" : "d"; }

std::array<std::string, 4> ringMaximaLines(const RingReport& report, const MorvoKOK& k)
{
    // Max_S takes the same 0.1 factor and divisor as the bolt force in buildCaseLines.
    return {report.Tytuly[3], k.Teksty[18] + formatNumber(k.Max_sigb / kKgCm2PerMpa, "##0.0# MPa"),
            k.Teksty[19] + formatNumber(k.Max_sigs / kKgCm2PerMpa, "# ##0.0# MPa"),
            k.Teksty[20] + formatNumber(k.Max_S * 0.1 / kKgCm2PerMpa, "## ##0.0# kN")};
}

}  // namespace morvo
