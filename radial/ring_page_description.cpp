#include "radial/ring_page_description.h"

#include "common/report_files.h"
#include "common/shared_procedures.h"
#include "radial/ring_report_sketches.h"
#include "report/artwork.h"
#include "report/page_description.h"
#include "text/text_file.h"

namespace morvo {

namespace {

constexpr Single kFirstBodyLine = 110.0f;
constexpr Single kLinePitch = 4.5f;
constexpr Single kDataLeft = 7.0f, kCaseLeft = 6.0f;
constexpr const char* kTextTail = ",1,,3.2,1.,0.,0,0,0,400,5";

// Writes the ring report's body: the ring sketch and the force scheme, the data and load
// lines at x = 7 mm, then the cases, maxima and anchor block at x = 6 mm.
class RingDocumentWriter {
public:
    RingDocumentWriter(const RingReport& report, const MorvoKOK& k, const std::filesystem::path& reportDir,
                       std::vector<std::string>& lines)
        : report_(report), k_(k), reportDir_(reportDir), lines_(lines)
    {
    }

    void write()
    {
        picture("5, 10., 40., " + pictureBox(kRingSketchMm, kRingSketchMm), kRingSketchFileName);
        picture("5, 110., 35., " + pictureBox(kRingForcesWidthMm, kRingForcesHeightMm), kRingForcesFile);
        beside_.placed(110.0, 35.0, kRingForcesHeightMm);
        for (int i = 1; i <= 7; ++i) dataLine(report_.Dane_lin[i]);
        dataLine(k_.Linie_obc[0]);
        writeLoadTable(lines_, ringLoadTable(k_), kDataLeft, y_);
        dataLine(k_.Linie_obc[k_.Liczba_przyp + 2]);
        y_ -= 2.0f;
        for (int n = 1; n <= k_.Liczba_przyp; ++n) loadCase(n);
        if (k_.Liczba_przyp > 1) {
            caseLine("");
            keepTogether(lines_, [&] {
                for (const auto& line : ringMaximaLines(report_, k_)) caseLine(line);
            });
        }
        if (k_.Ile_dobor > 0) {
            caseLine("");
            keepTogether(lines_, [&] { anchorBlock(); });
        }
    }

private:
    void dataLine(const std::string& text)
    {
        for (const auto& part : beside_.fit(text, kDataLeft, y_)) {
            lines_.push_back("3,7.0," + Liczba_z_kropka(y_, "#0.0") + kTextTail);
            lines_.push_back(part);
            y_ += kLinePitch;
        }
    }

    void caseText(const std::string& text, const char* tail = kTextTail)
    {
        lines_.push_back("3,6.," + Liczba_z_kropka(y_, "##0.0") + tail);
        lines_.push_back(text);
    }

    // A case line, cut before a picture beside it into lines 4.5 mm apart; advance follows the last.
    void caseLine(const std::string& text, Single advance = kLinePitch)
    {
        const auto parts = beside_.fit(text, kCaseLeft, y_);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            caseText(parts[i]);
            y_ += i + 1 < parts.size() ? kLinePitch : advance;
        }
    }

    void picture(const std::string& command, const std::string& file)
    {
        lines_.push_back(command);
        lines_.push_back((reportDir_ / file).string());
    }

    // The empty line, then the case on one page with its sketch; the results heading and the
    // empty line stay on one page with the first case.
    void loadCase(int n)
    {
        if (n > 1) caseLine(report_.Tytuly[2]);
        keepTogether(lines_, [&] {
            if (n == 1) {
                dataLine(report_.Tytuly[0]);
                caseLine(report_.Tytuly[2]);
            }
            caseLine(ringCaseCaption(k_, n));
            if (k_.hasTensionBolts(n)) {
                beside_.placed(125.0, y_ - 8.0f, kCaseSketchMm);
                picture("5, 125.," + Liczba_z_kropka(y_ - 8.0f, "##0.0") + "," +
                            pictureBox(kCaseSketchMm, kCaseSketchMm),
                        ringCaseSketchFileName(n));
                caseLine(report_.Wyn_os[n]);
            }
            boltLine(report_.Wyn_sruba[n]);
            caseLine(report_.Wyn_beton[n]);
            if (report_.Wyn_omega[n] != " ") omegaLine(n);
            caseLine(k_.Linie_V[n], 6.0f);
        });
    }

    // The note of a bolt above fd stays whole: a line too long for it ends before the note.
    void boltLine(const std::string& text)
    {
        if (beside_.fit(text, kCaseLeft, y_).size() == 1) return caseLine(text);
        for (const auto& part : boltLineParts(k_, text)) caseLine(part);
    }

    // The caption, the omega letter in the Symbol face, its subscript 1.5 mm lower, the ratio.
    void omegaLine(int n)
    {
        const std::string ratio = " = " + omegaValue(k_, n, "#0.0##");
        const auto parts = beside_.fit(report_.Wyn_omega[n], kCaseLeft, y_, "wu" + ratio);
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) caseLine(parts[i]);
        caseText(parts.back());
        lines_.insert(lines_.end(), {"3,,,1,,3.2,1.,0.,0,0,0,400,2", "w", "3,@0.,@1.5,1,,3.2,1.,0.,0,0,0,400,5",
                                     "u", "3,@0.,@-1.5,1,,3.2,1.,0.,0,0,0,400,5", ratio});
        y_ += 5.0f;
    }

    void anchorBlock()
    {
        caseText(k_.Linie_dobor[1], ",1,,3.5,1.,0.,0,1,0,400,5");
        y_ += 4.8f;
        beside_.placed(80.0, y_, 30.5);
        picture("5, 80., " + Liczba_z_kropka(y_, "##0.0") + ",86.8,30.5", kAnchorSketchFileName);
        for (int i = 2; i <= 6; ++i) caseLine(k_.Linie_dobor[i]);
        y_ += 12.0f;
        for (int i = 7; i <= k_.Ile_dobor; ++i) caseLine(k_.Linie_dobor[i]);
    }

    const RingReport& report_;
    const MorvoKOK& k_;
    const std::filesystem::path& reportDir_;
    std::vector<std::string>& lines_;
    Single y_ = kFirstBodyLine;
    BesidePicture beside_;
};

}  // namespace

std::vector<std::string> ringPageFrame(const RingReport& report, const MorvoKOK& k)
{
    return pageFrame(report.Nagl, k.Strona, {"14,178.,0.,0,1", "9,1."});
}

std::vector<std::string> ringDocument(const RingReport& report, const MorvoKOK& k,
                                      const std::filesystem::path& reportDir)
{
    std::vector<std::string> lines = ringPageFrame(report, k);
    RingDocumentWriter(report, k, reportDir, lines).write();
    return lines;
}

void writeRingCommandFiles(const RingReport& report, const MorvoKOK& k, const std::filesystem::path& reportDir)
{
    writeTextLines(reportDir / kRingPageHeaderFileName, ringPageFrame(report, k));
    writeTextLines(reportDir / kRingDocumentFileName, ringDocument(report, k, reportDir));
}

}  // namespace morvo
