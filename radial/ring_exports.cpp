#include "radial/ring_exports.h"

#include "format/number_format.h"
#include "report/artwork.h"

#include <algorithm>

namespace morvo {

namespace {

// 44 dashes with a blank between each, twice.
std::string dashes()
{
    std::string half;
    for (int i = 0; i < 44; ++i) half += i == 0 ? "-" : " -";
    return half + half;
}

class RingRtfWriter {
public:
    RingRtfWriter(const RingReport& report, const MorvoKOK& k, RtfStyle style, const std::tm& now,
                  const std::filesystem::path& reportDir, std::vector<std::string>& lines)
        : report_(report), k_(k), style_(style), now_(now),
          body_(reportDir, lines, [this](Integer page) { return header(page); }, k.Strona)
    {
    }

    void write()
    {
        body_.documentStart();
        body_.picture(kRingSketchFileName, kRtfFirstPictureBox);
        body_.picture(kRingForcesFile, kRtfSecondPictureBox);
        body_.text(" ");
        body_.text(" ");
        for (int i = 1; i <= 7; ++i) body_.text(report_.Dane_lin[i]);
        body_.text(k_.Linie_obc[0]);
        body_.loadTable(ringLoadTable(k_));
        body_.text(k_.Linie_obc[k_.Liczba_przyp + 2]);
        // The results heading opens the block that the first case closes.
        body_.beginKeep();
        body_.text(report_.Tytuly[0]);
        body_.text(" ");
        if (style_ == RtfStyle::A) Rtf_wzor_A();
        else Rtf_wzor_B();
        body_.documentEnd();
    }

private:
    // Each case is a block of its lines with its sketch at their right, on one page.
    void Rtf_wzor_B()
    {
        for (int n = 1; n <= k_.Liczba_przyp; ++n) {
            body_.beginKeep();
            body_.beginBlock(sketchFile(n), kRtfCaseBox);
            caseLines(n, true);
            body_.endBlock();
            body_.endKeep();
        }
        maxima();
    }

    // The sketches in rows of at most three, each row above the texts of its cases, kept with
    // the first of them; each case on one page.
    void Rtf_wzor_A()
    {
        caseRow(1, std::min<int>(k_.Liczba_przyp, 3));
        if (k_.Liczba_przyp > 3) caseRow(4, k_.Liczba_przyp);
        maxima();
    }

    void caseRow(int first, int last)
    {
        for (int n = first; n <= last; ++n) body_.picture(sketchFile(n), kRtfCaseBox);
        for (int n = first; n <= last; ++n) {
            body_.beginKeep();
            caseLines(n, false);
            body_.endKeep();
        }
    }

    // The case's sketch, or the picture of a wholly compressed ring.
    std::string sketchFile(int n) const
    {
        return k_.hasTensionBolts(n) ? ringCaseSketchFileName(n) : kWholeRingPicture;
    }

    // The lines of case n; beside its sketch, a bolt line that would leave the sketch no room ends
    // before its note of a bolt above fd.
    void caseLines(int n, bool besideSketch)
    {
        body_.text(ringCaseCaption(k_, n));
        if (k_.hasTensionBolts(n)) body_.text(report_.Wyn_os[n]);
        if (besideSketch && !RtfBody::fitsBeside(report_.Wyn_sruba[n], kRtfCaseBox)) {
            for (const auto& part : boltLineParts(k_, report_.Wyn_sruba[n])) body_.text(part);
        } else {
            body_.text(report_.Wyn_sruba[n]);
        }
        body_.text(report_.Wyn_beton[n]);
        if (report_.Wyn_omega[n] != " ")
            body_.omegaText(report_.Wyn_omega[n], "u", " = " + omegaValue(k_, n, "#0.00"));
        body_.text(report_.Tytuly[2]);
    }

    void maxima()
    {
        if (k_.Liczba_przyp <= 1) return;
        body_.beginKeep();
        for (const auto& line : ringMaximaLines(report_, k_)) body_.text(line);
        body_.endKeep();
    }

    // The header lines of the page between their rules of dashes; the date and the time, and at
    // the right end the page.
    std::vector<std::string> header(Integer page) const
    {
        const auto& nagl = report_.Nagl;
        return {kreski_, nagl[1], nagl[2], kreski_, nagl[4],
                headerTime(now_) + "\tStrona " + formatNumber(static_cast<double>(page), "####"), nagl[7], kreski_};
    }

    const RingReport& report_;
    const MorvoKOK& k_;
    RtfStyle style_;
    std::tm now_;
    RtfBody body_;
    const std::string kreski_ = dashes();
};

}  // namespace

std::vector<std::string> ringRtfReport(const RingReport& report, const MorvoKOK& k, RtfStyle style,
                                       const std::tm& now, const std::filesystem::path& reportDir)
{
    std::vector<std::string> lines;
    RingRtfWriter(report, k, style, now, reportDir, lines).write();
    return lines;
}

std::vector<std::string> ringTextReport(const RingReport& report, const MorvoKOK& k)
{
    const auto& nagl = report.Nagl;
    std::vector<std::string> lines = {nagl[1], nagl[2], nagl[4], nagl[5],
                                      nagl[6] + formatNumber(static_cast<double>(k.Strona), "####"), nagl[7]};
    for (int i = 1; i <= 7; ++i) lines.push_back(report.Dane_lin[i]);
    lines.push_back(k.Linie_obc[0]);
    const auto table = loadTableLines(ringLoadTable(k));
    lines.insert(lines.end(), table.begin(), table.end());
    lines.push_back(k.Linie_obc[k.Liczba_przyp + 2]);
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        lines.push_back(ringCaseCaption(k, n));
        if (k.hasTensionBolts(n)) lines.push_back(report.Wyn_os[n]);
        lines.push_back(report.Wyn_sruba[n]);
        lines.push_back(report.Wyn_beton[n]);
        if (report.Wyn_omega[n] != " ")
            lines.push_back(report.Wyn_omega[n] + "omega " + omegaSubscript(k) + " = " + omegaValue(k, n, "#0.00"));
        lines.push_back(report.Tytuly[2]);
    }
    if (k.Liczba_przyp > 1) {
        const auto maxima = ringMaximaLines(report, k);
        lines.insert(lines.end(), maxima.begin(), maxima.end());
    }
    return lines;
}

}  // namespace morvo
