#include "report/rtf_export.h"

#include "common/report_files.h"
#include "format/number_format.h"
#include "report/artwork.h"
#include "report/page_description.h"
#include "report/report_blocks.h"
#include "wordproc/rtf.h"

#include <algorithm>
#include <array>

namespace morvo {

namespace {

constexpr Single kPageLimit = 210.0f;
constexpr Single kLine = 3.17f;
constexpr const char* kFontTable =
    "{\\rtf1\\ansi\\ansicpg1250\\deff1{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2{\\*\\panose02020603050405020304}"
    "Times New Roman;}{\\f1\\fswiss\\fcharset238\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
    "{\\f2\\froman\\fprq2\\fcharset2 Symbol;}}";
constexpr const char* kColourTable =
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;}";
constexpr const char* kPaper = "\\paperw12240\\paperh15840\\margl1780\\margr1080\\margt1440\\margb1440";
constexpr const char* kPar = "\\par ";
constexpr const char* kPard = "\\pard ";
constexpr const char* kRowEnd = "\\par \\pard \\plain  ";

// The height each plate case takes in style B.
constexpr std::array<Single, 9> kPlateHeightsB = {0, 19.02f, 15.85f, 19.02f, 15.85f, 19.02f, 19.02f, 19.02f, 19.02f};

// A frame's size in twips.
struct FrameSize {
    int width, height;
};
constexpr FrameSize kCaseFrame{2000, 1360}, kFirstPlateFrame{1550, 1700}, kSecondPlateFrame{1550, 1420},
    kPlateFrame{1750, 1120}, kAnchorFrame{4400, 1455};

// Writes the document in either style, one RTF line per entry of lines.
class RtfWriter {
public:
    RtfWriter(const ReportText& report, const MorvoK& k, RtfStyle style, const std::tm& now,
              const std::filesystem::path& programDir, std::vector<std::string>& lines)
        : report_(report), k_(k), style_(style), programDir_(programDir), lines_(lines), pages_(report, k, now, lines)
    {
    }

    void write()
    {
        const auto& header = pages_.header();
        const auto head = rtfReportHead({header.begin(), header.end()}, kGeneralDrawingFile, kPlateSketchFileName,
                                        programDir_);
        lines_.insert(lines_.end(), head.begin(), head.end());
        for (int i = 1; i <= 4; ++i) par(report_.Dane_lin[i]);
        for (int i = 0; i <= k_.Liczba_srub; ++i) par(k_.Linie_srub[i]);
        for (int i = 0; i <= k_.Liczba_przyp + 2; ++i) par(k_.Linie_obc[i]);
        position_ = static_cast<Single>(k_.Liczba_przyp + k_.Liczba_srub + 3) * kLine + 60 + 1;
        if (style_ == RtfStyle::A) Rtf_wzor_A();
        else Rtf_wzor_B();
        lines_.push_back("}");
        lines_.push_back("\\par}");
    }

private:
    void Rtf_wzor_B()
    {
        for (int n = 1; n <= k_.Liczba_przyp; ++n) {
            account(caseHeight(n, 5));
            caption(n);
            if (!k_.Calk_sc[n]) {
                lines_.push_back(kPard + frameAt(kCaseFrame, 5500, caseSketchFileName(n)) + kPard);
                pointText(n);
            }
            caseResults(n);
        }
        maxima();
        if (k_.Ile_blachy > 0) plateBlockB();
        if (k_.Ile_dobor > 0) anchorBlockB();
    }

    void Rtf_wzor_A()
    {
        account(24.0f);
        const int firstRow = std::min<int>(k_.Liczba_przyp, 3);
        caseRow(1, firstRow, 5);
        if (k_.Liczba_przyp > 3) {
            account(24.0f);
            caseRow(4, k_.Liczba_przyp, 6);
        }
        maxima();
        if (k_.Ile_blachy > 0) plateBlockA();
        if (k_.Ile_dobor > 0) anchorBlockA();
    }

    // The sketches of cases first to last side by side, then their texts.
    void caseRow(int first, int last, int extraLines)
    {
        for (int n = first; n <= last; ++n)
            pictureLine(frameAt(kCaseFrame, 0, k_.Calk_sc[n] ? kNoSketchPicture : caseSketchFileName(n)));
        for (int n = first; n <= last; ++n) {
            account(caseHeight(n, extraLines));
            caption(n);
            if (!k_.Calk_sc[n]) pointText(n);
            caseResults(n);
        }
    }

    void plateBlockB()
    {
        plateHead();
        int line = 2, placed = 0;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] <= 0) continue;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            account(kPlateHeightsB[slot]);
            if (plate.sketch) {
                ++placed;
                const bool even = placed % 2 == 0;
                if (slot == 1) pictureLine(frameAt(kFirstPlateFrame, 5500, plate.sketch));
                else if (slot == 2) pictureLine(frameAt(kSecondPlateFrame, even ? 7100 : 5500, plate.sketch));
                else pictureLine(frameAt(kPlateFrame, even ? 7150 : 5350, plate.sketch));
            }
            for (int i = 1; i <= plate.lines; ++i) textLine(k_.Linie_blachy[line + i]);
            line += plate.lines;
            if (slot == 1) lines_.push_back(kRowEnd);
        }
    }

    // The plate sketches in rows of four, each row followed by the lines of its cases; the
    // lines of cases 3, 5 and 6 that begin with their title are joined to the next line.
    void plateBlockA()
    {
        plateHead();
        int placed = 0, last = 2, firstUnwritten = 2;
        std::vector<int> joins;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] <= 0) continue;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            ++placed;
            const Single rowHeight = slot == 1 ? 30.0f : slot == 2 ? 24.0f : 18.0f;
            if (slot != 4 && (placed == 1 || (slot >= 5 && placed == 5))) account(rowHeight);
            if (slot == 1) pictureLine(frameAt(kFirstPlateFrame, 0, plate.sketch));
            else if (slot == 2) pictureLine(frameAt(kSecondPlateFrame, 0, plate.sketch));
            else pictureLine(frameAt(kPlateFrame, 0, plate.sketch ? plate.sketch : kNoSketchPicture));
            if (slot == 3 || slot == 5 || slot == 6) joins.push_back(last + 1);
            last = slot == 1 ? 6 : last + plate.lines;
            if (slot >= 4 && slot <= 7 && placed == 4) {
                plateLines(2, last, joins);
                lines_.push_back("\\par    \\pard");
                firstUnwritten = last + 1;
            }
        }
        if (firstUnwritten != last) plateLines(firstUnwritten, last, joins);
    }

    void plateLines(int first, int last, const std::vector<int>& joins)
    {
        for (int i = first; i <= last; ++i) {
            account(kLine);
            if (std::find(joins.begin(), joins.end(), i) != joins.end()) {
                textLine(k_.Linie_blachy[i] + k_.Linie_blachy[i + 1]);
                ++i;
            } else {
                textLine(k_.Linie_blachy[i]);
            }
        }
    }

    void plateHead()
    {
        account(15.85f);
        par(k_.Linie_blachy[0]);
        lines_.push_back("\\par \\f1\\fs16\\ul " + rtfText(k_.Linie_blachy[1]) + " \\par ");
        lines_.push_back("\\par \\pard \\plain " + rtfText(k_.Linie_blachy[2]));
    }

    void anchorBlockB()
    {
        account(25.0f);
        lines_.push_back(kRowEnd);
        lines_.push_back(kPard + frameAt(kAnchorFrame, 3150, kAnchorSketchFileName) + kPard);
        lines_.push_back(kRowEnd);
        account(6.34f);
        anchorTitle();
        lines_.push_back(kRowEnd);
        account(22.19f);
        anchorLines();
    }

    void anchorBlockA()
    {
        account(30.0f);
        lines_.push_back(kRowEnd);
        lines_.push_back(kPard + frameAt(kAnchorFrame, 0, kAnchorSketchFileName) + kPard);
        account(22.19f);
        anchorTitle();
        anchorLines();
    }

    void anchorTitle() { lines_.push_back("\\par \\f1\\fs16\\ul " + rtfText(k_.Linie_dobor[1]) + " \\par "); }

    void anchorLines()
    {
        for (int i = 2; i <= k_.Ile_dobor; ++i) textLine(k_.Linie_dobor[i]);
    }

    void caption(int n) { lines_.push_back(kPar + rtfText(caseCaption(k_, n)) + kPard); }

    void pointText(int n)
    {
        par(report_.Opis_AB[n - 1]);
        par(report_.Tytuly[1]);
    }

    void caseResults(int n)
    {
        forEachResultLine(
            k_, n, nrOmega_, [this](const std::string& line) { par(line); },
            [this](const std::string& line, const std::string& tail) {
                lines_.push_back(kPar + rtfText(line) + rtfOmega(omegaSubscript(k_)) +
                                 rtfText(tail));
            });
        par(report_.Tytuly[2]);
    }

    void maxima()
    {
        if (k_.Liczba_przyp <= 1) return;
        account(15.85f);
        for (const auto& line : maximaLines(report_, k_)) par(line);
    }

    Single caseHeight(int n, int extraLines) const
    {
        return static_cast<Single>(k_.Koniec_wyn[n] - k_.Koniec_wyn[n - 1] + extraLines) * kLine;
    }

    void account(Single height) { pages_.Rtf_nowa_strona(position_, height); }

    void par(const std::string& text) { lines_.push_back(kPar + rtfText(text)); }

    void textLine(const std::string& text) { lines_.push_back("\\par \\plain \\f1\\fs16 " + rtfText(text) + kPard); }

    void pictureLine(const std::string& frame)
    {
        lines_.push_back(kPard + frame + (style_ == RtfStyle::A ? "     " : "") + kPard);
    }

    // A frame of the body: in style B at the horizontal place x and at the top of its paragraph,
    // so that readers do not pile the frames up at the top of the page; unplaced in style A.
    std::string frameAt(FrameSize size, int x, const std::string& file) const
    {
        std::string placement = "\\absw" + std::to_string(size.width) + "\\absh" + std::to_string(size.height);
        if (style_ == RtfStyle::B) placement += "\\posx" + std::to_string(x) + "\\pvpara\\posy0";
        return frame(placement, kRtfInText, file, size);
    }

    std::string frame(const std::string& placement, const char* anchor, const std::string& file, FrameSize size) const
    {
        return rtfPictureFrame(placement, anchor, file, size.width, size.height, programDir_);
    }

    const ReportText& report_;
    const MorvoK& k_;
    RtfStyle style_;
    const std::filesystem::path& programDir_;
    std::vector<std::string>& lines_;
    RtfPageAccount pages_;
    Single position_ = 0;
    int nrOmega_ = 1;
};

// A frame anchored in the main text.
constexpr const char* kRtfInMainText = "{\\*\\flymaincnt0\\flyanchor0\\flycntnt}";

// The font table (Times New Roman, Arial, Symbol), the colour table and the paper.
std::vector<std::string> rtfDocumentStart() { return {kFontTable, kColourTable, kPaper}; }

}  // namespace

std::string rtfPictureFrame(const std::string& placement, const char* anchor, const std::string& file, int width,
                            int height, const std::filesystem::path& programDir)
{
    const auto picture = rtfBitmapPicture(programDir / file, width, height);
    return placement + anchor + "{{\\field\\fldpriv{\\*\\fldinst{\\\\import " + rtfText(file) + "}}{\\fldrslt" +
           (picture ? picture->group : std::string()) + "}}}";
}

std::vector<std::string> rtfReportHead(const std::vector<std::string>& header, const std::string& firstPicture,
                                       const std::string& secondPicture, const std::filesystem::path& programDir)
{
    std::vector<std::string> lines = rtfDocumentStart();
    lines.push_back(kPard + std::string("\\f1\\fs16 {") + rtfText(header.at(0)));
    for (std::size_t i = 1; i < header.size(); ++i) lines.push_back(kPar + rtfText(header[i]));
    lines.push_back(kPard + rtfPictureFrame("\\absw2850\\absh1860\\phmrg", kRtfInMainText, firstPicture, 2850, 1860,
                                           programDir));
    lines.push_back(kPard);
    lines.push_back(kPard + rtfPictureFrame("\\absw3380\\absh2260\\posx4500\\posy0", kRtfInMainText, secondPicture,
                                           3380, 2260, programDir));
    lines.push_back(kPard);
    return lines;
}

std::vector<std::string> rtfNewPage(const std::vector<std::string>& header)
{
    std::vector<std::string> lines = {"\\par \\page\\pard\\plain\\f1\\fs16 " + rtfText(header.at(0))};
    for (std::size_t i = 1; i < header.size(); ++i) lines.push_back(kPar + rtfText(header[i]));
    return lines;
}

std::string rtfOmega(const std::string& subscript) { return "{\\f2\\fs16 \\u969w}{\\f1\\fs10 " + subscript + "}"; }

RtfPageAccount::RtfPageAccount(const ReportText& report, const MorvoK& k, const std::tm& now,
                               std::vector<std::string>& lines)
    : now_(now), lines_(lines), page_(k.Strona), header_(headerLines(report, k))
{
}

const std::array<std::string, 8>& RtfPageAccount::header() const { return header_; }

void RtfPageAccount::Rtf_nowa_strona(Single& position, Single height)
{
    if (static_cast<Single>(position + height) > kPageLimit) {
        ++page_;
        header_[5] = headerTime(now_, 80, page_);
        const auto page = rtfNewPage({header_.begin(), header_.end()});
        lines_.insert(lines_.end(), page.begin(), page.end());
        position = 1;
    }
    position += height;
}

std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style, const std::tm& now,
                                   const std::filesystem::path& programDir)
{
    std::vector<std::string> lines;
    RtfWriter(report, k, style, now, programDir, lines).write();
    return lines;
}

}  // namespace morvo
