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
// A4 with the report's margins; the text is 9046 twips wide.
constexpr const char* kPaper = "\\paperw11906\\paperh16838\\margl1780\\margr1080\\margt1440\\margb1440";
constexpr int kTextWidth = 11906 - 1780 - 1080;
// A tab stop at the right end of the text, for a header line's page number.
const std::string kRightTab = "\\tqr\\tx" + std::to_string(kTextWidth);
constexpr const char* kInCell = "\\pard\\plain\\intbl\\f1\\fs16 ";
// A table row without borders or cell margins that does not break across pages.
constexpr const char* kRow = "\\trowd\\trgaph0\\trleft0\\trkeep\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddfr3";
// The blank between a block's lines and its sketch, and between pictures side by side.
constexpr int kSketchGap = 113;
constexpr const char* kPictureGap = "     ";
// The load table: the labels' column and the values' columns.
constexpr int kLabelColumn = 1800, kValueColumn = 1400;

// The height each plate case takes in style B.
constexpr std::array<Single, 9> kPlateHeightsB = {0, 19.02f, 15.85f, 19.02f, 15.85f, 19.02f, 19.02f, 19.02f, 19.02f};

constexpr RtfBox kFirstPlateBox{1550, 1700}, kSecondPlateBox{1550, 1420},
    kPlateBox{1750, 1120}, kAnchorBox{4400, 1455};

// Writes the document in either style.
class RtfWriter {
public:
    RtfWriter(const ReportText& report, const MorvoK& k, RtfStyle style, const std::filesystem::path& reportDir,
              std::vector<std::string>& lines)
        : report_(report), k_(k), style_(style), body_(reportDir, lines), pages_(report, k, body_)
    {
    }

    void write()
    {
        body_.documentStart();
        const auto& header = pages_.header();
        body_.header({header.begin(), header.end()}, false);
        body_.picture(kGeneralDrawingFile, kRtfFirstPictureBox);
        body_.picture(kPlateSketchFileName, kRtfSecondPictureBox);
        for (int i = 1; i <= 4; ++i) body_.text(report_.Dane_lin[i]);
        for (int i = 0; i <= k_.Liczba_srub; ++i) body_.text(k_.Linie_srub[i]);
        body_.text(k_.Linie_obc[0]);
        body_.loadTable(loadTable(k_));
        body_.text(k_.Linie_obc[k_.Liczba_przyp + 2]);
        position_ = static_cast<Single>(k_.Liczba_przyp + k_.Liczba_srub + 3) * kLine + 60 + 1;
        if (style_ == RtfStyle::A) Rtf_wzor_A();
        else Rtf_wzor_B();
        body_.documentEnd();
    }

private:
    void Rtf_wzor_B()
    {
        for (int n = 1; n <= k_.Liczba_przyp; ++n) {
            account(caseHeight(n, 5));
            const bool sketch = !k_.Calk_sc[n];
            if (sketch) body_.beginBlock(caseSketchFileName(n), kRtfCaseBox);
            caption(n);
            if (sketch) pointText(n);
            caseResults(n);
            if (sketch) body_.endBlock();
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
            body_.picture(k_.Calk_sc[n] ? kNoSketchPicture : caseSketchFileName(n), kRtfCaseBox);
        for (int n = first; n <= last; ++n) {
            account(caseHeight(n, extraLines));
            caption(n);
            if (!k_.Calk_sc[n]) pointText(n);
            caseResults(n);
        }
    }

    // Each plate case with a sketch is a block of its lines and its sketch.
    void plateBlockB()
    {
        plateHead();
        int line = 2;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] <= 0) continue;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            account(kPlateHeightsB[slot]);
            if (plate.sketch) body_.beginBlock(plate.sketch, plateBox(slot));
            for (int i = 1; i <= plate.lines; ++i) body_.text(k_.Linie_blachy[line + i]);
            if (plate.sketch) body_.endBlock();
            line += plate.lines;
            if (slot == 1) body_.text("");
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
            body_.picture(plate.sketch ? plate.sketch : kNoSketchPicture, plateBox(slot));
            if (slot == 3 || slot == 5 || slot == 6) joins.push_back(last + 1);
            last = slot == 1 ? 6 : last + plate.lines;
            if (slot >= 4 && slot <= 7 && placed == 4) {
                plateLines(2, last, joins);
                body_.text("   ");
                firstUnwritten = last + 1;
            }
        }
        if (firstUnwritten != last) plateLines(firstUnwritten, last, joins);
    }

    static RtfBox plateBox(int slot) { return slot == 1 ? kFirstPlateBox : slot == 2 ? kSecondPlateBox : kPlateBox; }

    void plateLines(int first, int last, const std::vector<int>& joins)
    {
        for (int i = first; i <= last; ++i) {
            account(kLine);
            if (std::find(joins.begin(), joins.end(), i) != joins.end()) {
                body_.text(k_.Linie_blachy[i] + k_.Linie_blachy[i + 1]);
                ++i;
            } else {
                body_.text(k_.Linie_blachy[i]);
            }
        }
    }

    void plateHead()
    {
        account(15.85f);
        body_.text(k_.Linie_blachy[0]);
        body_.underlined(k_.Linie_blachy[1]);
        body_.text("");
        body_.text(k_.Linie_blachy[2]);
    }

    // The anchor block's heights are counted before it, so that a page break never parts the
    // drawing from its lines.
    void anchorBlockB()
    {
        account(25.0f);
        body_.text("");
        account(6.34f);
        account(22.19f);
        body_.beginBlock(kAnchorSketchFileName, kAnchorBox);
        anchorTitle();
        anchorLines();
        body_.endBlock();
    }

    void anchorBlockA()
    {
        account(30.0f);
        account(22.19f);
        body_.text("");
        body_.picture(kAnchorSketchFileName, kAnchorBox);
        anchorTitle();
        anchorLines();
    }

    void anchorTitle() { body_.underlined(k_.Linie_dobor[1]); }

    void anchorLines()
    {
        for (int i = 2; i <= k_.Ile_dobor; ++i) body_.text(k_.Linie_dobor[i]);
    }

    void caption(int n) { body_.text(caseCaption(k_, n)); }

    void pointText(int n)
    {
        body_.text(report_.Opis_AB[n - 1]);
        body_.text(report_.Tytuly[1]);
    }

    void caseResults(int n)
    {
        forEachResultLine(
            k_, n, nrOmega_, [this](const std::string& line) { body_.text(line); },
            [this](const std::string& line, const std::string& tail) {
                body_.rtf(rtfText(line) + rtfOmega(omegaSubscript(k_)) + rtfText(tail));
            });
        body_.text(report_.Tytuly[2]);
    }

    void maxima()
    {
        if (k_.Liczba_przyp <= 1) return;
        account(15.85f);
        for (const auto& line : maximaLines(report_, k_)) body_.text(line);
    }

    Single caseHeight(int n, int extraLines) const
    {
        return static_cast<Single>(k_.Koniec_wyn[n] - k_.Koniec_wyn[n - 1] + extraLines) * kLine;
    }

    void account(Single height) { pages_.Rtf_nowa_strona(position_, height); }

    const ReportText& report_;
    const MorvoK& k_;
    RtfStyle style_;
    RtfBody body_;
    RtfPageAccount pages_;
    Single position_ = 0;
    int nrOmega_ = 1;
};

}  // namespace

RtfBody::RtfBody(const std::filesystem::path& reportDir, std::vector<std::string>& lines)
    : reportDir_(reportDir), lines_(lines)
{
}

void RtfBody::documentStart() { lines_.insert(lines_.end(), {kFontTable, kColourTable, kPaper}); }

void RtfBody::header(const std::vector<std::string>& lines, bool newPage)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        paragraph(std::string(i == 0 && newPage ? "\\pagebb" : "") + kRightTab, rtfText(lines[i]));
}

void RtfBody::text(const std::string& text) { paragraph("", rtfText(text)); }

void RtfBody::underlined(const std::string& text) { paragraph("\\ul", rtfText(text)); }

void RtfBody::rtf(const std::string& rtf) { paragraph("", rtf); }

void RtfBody::paragraph(const std::string& format, const std::string& rtf)
{
    flushPictures();
    if (inBlock_) blockLines_.push_back({format, rtf});
    else lines_.push_back("\\pard\\plain" + format + "\\f1\\fs16 " + rtf + "\\par");
}

void RtfBody::picture(const std::string& file, RtfBox box) { row_.push_back(pictureField(file, box)); }

void RtfBody::flushPictures()
{
    if (row_.empty()) return;
    std::string pictures;
    for (const auto& picture : row_) pictures += (pictures.empty() ? "" : kPictureGap) + picture;
    row_.clear();
    lines_.push_back("\\pard\\plain\\sb" + std::to_string(kSketchGap) + "\\sa" + std::to_string(kSketchGap) +
                     "\\f1\\fs16 " + pictures + "\\par");
}

void RtfBody::beginBlock(const std::string& sketch, RtfBox box)
{
    flushPictures();
    inBlock_ = true;
    blockLines_.clear();
    blockSketch_ = pictureField(sketch, box, &blockSketchWidth_);
}

void RtfBody::endBlock()
{
    inBlock_ = false;
    if (blockLines_.empty()) blockLines_.push_back({"", ""});
    const long sketchCell = blockSketchWidth_ + kSketchGap;
    lines_.push_back(kRow + std::string("\\clvertalt\\cellx") + std::to_string(kTextWidth - sketchCell) +
                     "\\clvertalt\\clpadl" + std::to_string(kSketchGap) + "\\clpadfl3\\cellx" +
                     std::to_string(kTextWidth));
    for (std::size_t i = 0; i < blockLines_.size(); ++i) {
        const auto& [format, content] = blockLines_[i];
        lines_.push_back("\\pard\\plain\\intbl" + format + "\\f1\\fs16 " + content +
                         (i + 1 < blockLines_.size() ? "\\par" : "\\cell"));
    }
    lines_.push_back(kInCell + blockSketch_ + "\\cell");
    lines_.push_back("\\row");
}

void RtfBody::loadTable(const LoadTable& table)
{
    flushPictures();
    std::string columns = kRow + std::string("\\cellx") + std::to_string(kLabelColumn);
    for (std::size_t c = 1; c <= table.headings.size(); ++c)
        columns += "\\cellx" + std::to_string(kLabelColumn + static_cast<int>(c) * kValueColumn);
    const auto row = [&](const std::string& label, const std::vector<std::string>& cells) {
        lines_.push_back(columns);
        std::string line = kInCell + rtfText(label) + "\\cell";
        for (const auto& cell : cells) line += "\\pard\\plain\\intbl\\qr\\f1\\fs16 " + rtfText(cell) + "\\cell";
        lines_.push_back(line);
        lines_.push_back("\\row");
    };
    row("", table.headings);
    for (const auto& cells : table.rows) row(cells.at(0), {cells.begin() + 1, cells.end()});
}

void RtfBody::documentEnd()
{
    flushPictures();
    lines_.push_back("}");
}

std::string RtfBody::pictureField(const std::string& file, RtfBox box, long* width) const
{
    const auto picture = rtfBitmapPicture(reportDir_ / file, box.width, box.height);
    if (width) *width = picture ? picture->width : box.width;
    return "{\\field\\fldpriv{\\*\\fldinst{\\\\import " + rtfText(file) + "}}{\\fldrslt" +
           (picture ? picture->group : std::string()) + "}}";
}

std::string rtfOmega(const std::string& subscript) { return "{\\f2\\fs16 \\u969w}{\\f1\\fs10 " + subscript + "}"; }

RtfPageAccount::RtfPageAccount(const ReportText& report, const MorvoK& k, RtfBody& body)
    : body_(body), pageText_(report.Nagl[6]), page_(k.Strona), header_(headerLines(report, k))
{
}

const std::array<std::string, 8>& RtfPageAccount::header() const { return header_; }

void RtfPageAccount::Rtf_nowa_strona(Single& position, Single height)
{
    if (static_cast<Single>(position + height) > kPageLimit) {
        ++page_;
        header_[5] = pageText_ + formatNumber(static_cast<double>(page_), "####");
        body_.header({header_.begin(), header_.end()}, true);
        position = 1;
    }
    position += height;
}

std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style,
                                   const std::filesystem::path& reportDir)
{
    std::vector<std::string> lines;
    RtfWriter(report, k, style, reportDir, lines).write();
    return lines;
}

}  // namespace morvo
