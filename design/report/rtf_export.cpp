#include "report/rtf_export.h"

#include "common/report_files.h"
#include "format/number_format.h"
#include "report/artwork.h"
#include "report/page_description.h"
#include "report/report_blocks.h"
#include "report/text_width.h"
#include "wordproc/rtf.h"

#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr const char* kFontTable =
    "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff1{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2{\\*\\panose02020603050405020304}"
    "Times New Roman;}{\\f1\\fswiss\\fcharset238\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
    "{\\f2\\froman\\fprq2\\fcharset2 Symbol;}}";
constexpr const char* kColourTable =
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;}";
// A4 with the report's margins: the text is 9046 twips wide and 13958 high.
constexpr const char* kPaper = "\\paperw11906\\paperh16838\\margl1780\\margr1080\\margt1440\\margb1440";
constexpr int kTextWidth = 11906 - 1780 - 1080;
constexpr long kTextHeight = 16838 - 1440 - 1440;
// A line of the body's font as the page accounting counts it: 10 pt, where the readers lay out
// 8 pt Arial in 9 to 9.2 pt; a page takes one line less than it holds.
constexpr long kLine = 200;
constexpr long kPageRoom = kTextHeight - kLine;
// A tab stop at the right end of the text, for a header line's page number.
const std::string kRightTab = "\\tqr\\tx" + std::to_string(kTextWidth);
constexpr const char* kInCell = "\\pard\\plain\\intbl\\f1\\fs16 ";
// A table row without borders or cell margins that does not break across pages.
constexpr const char* kRow = "\\trowd\\trgaph0\\trleft0\\trkeep\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddfr3";
// The space after an underlined line, twips.
constexpr long kUnderlineSpace = 40;
// The blank between a block's lines and its sketch, and between pictures side by side.
constexpr int kSketchGap = 113;
constexpr const char* kPictureGap = "     ";
// The load table: the labels' column and the values' columns.
constexpr int kLabelColumn = 1800, kValueColumn = 1400;

// The body's font, 8 pt, in mm, and how wide a text of it is in twips, with some to spare for
// the readers' rounding of each letter.
constexpr double kFontMm = 8 * 25.4 / 72;
constexpr double kTwipsPerMm = 1440 / 25.4;
long textTwips(const std::string& text)
{
    return std::lround(textWidthMm(text, kFontMm) * kTwipsPerMm * 1.05) + 120;
}

// The height of the text in lines no wider than width.
long linesHeight(const std::string& text, long width)
{
    return std::max(1L, (textTwips(text) + width - 1) / width) * kLine;
}

constexpr RtfBox kFirstPlateBox{1550, 1700}, kSecondPlateBox{1550, 1420},
    kPlateBox{1750, 1120}, kAnchorBox{4400, 1455};

// The import field that names the file, with its picture, when there is one, in the result.
std::string importField(const std::string& file, const std::optional<RtfPicture>& picture)
{
    return "{\\field\\fldpriv{\\*\\fldinst{\\\\import " + rtfText(file) + "}}{\\fldrslt" +
           (picture ? picture->group : std::string()) + "}}";
}

// The omega letter in the Symbol face with its subscript.
std::string rtfOmega(const std::string& subscript) { return "{\\f2\\fs16 \\u969w}{\\f1\\fs10 " + subscript + "}"; }

// Writes the document in either style.
class RtfWriter {
public:
    RtfWriter(const ReportText& report, const MorvoK& k, RtfStyle style, const std::filesystem::path& reportDir,
              std::vector<std::string>& lines)
        : report_(report), k_(k), style_(style),
          body_(reportDir, lines, [this](Integer page) { return header(page); }, k.Strona)
    {
    }

    void write()
    {
        body_.documentStart();
        body_.picture(kGeneralDrawingFile, kRtfFirstPictureBox);
        body_.picture(kPlateSketchFileName, kRtfSecondPictureBox);
        for (int i = 1; i <= 4; ++i) body_.text(report_.Dane_lin[i]);
        for (int i = 0; i <= k_.Liczba_srub; ++i) body_.text(k_.Linie_srub[i]);
        body_.text(k_.Linie_obc[0]);
        body_.loadTable(loadTable(k_));
        body_.text(k_.Linie_obc[k_.Liczba_przyp + 2]);
        if (style_ == RtfStyle::A) Rtf_wzor_A();
        else Rtf_wzor_B();
        body_.documentEnd();
    }

private:
    // Header lines 1 to 8 of the page, line 6 with its number.
    std::vector<std::string> header(Integer page) const
    {
        auto lines = headerLines(report_, k_);
        lines[5] = report_.Nagl[6] + formatNumber(static_cast<double>(page), "####");
        return {lines.begin(), lines.end()};
    }

    void Rtf_wzor_B()
    {
        for (int n = 1; n <= k_.Liczba_przyp; ++n) {
            const bool sketch = !k_.Calk_sc[n];
            if (sketch) body_.beginBlock(caseSketchFileName(n), kRtfCaseBox);
            else body_.beginKeep();
            caption(n);
            if (sketch) pointText(n);
            caseResults(n);
            if (sketch) body_.endBlock();
            else body_.endKeep();
        }
        maxima();
        if (k_.Ile_blachy > 0) plateBlockB();
        if (k_.Ile_dobor > 0) anchorBlockB();
    }

    void Rtf_wzor_A()
    {
        caseRow(1, std::min<int>(k_.Liczba_przyp, 3));
        if (k_.Liczba_przyp > 3) caseRow(4, k_.Liczba_przyp);
        maxima();
        if (k_.Ile_blachy > 0) plateBlockA();
        if (k_.Ile_dobor > 0) anchorBlockA();
    }

    // The sketches of cases first to last side by side, kept with the first case, then the
    // texts of the cases, each on one page.
    void caseRow(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            body_.picture(k_.Calk_sc[n] ? kNoSketchPicture : caseSketchFileName(n), kRtfCaseBox);
        for (int n = first; n <= last; ++n) {
            body_.beginKeep();
            caption(n);
            if (!k_.Calk_sc[n]) pointText(n);
            caseResults(n);
            body_.endKeep();
        }
    }

    // Each plate case with a sketch is a block of its lines and its sketch; the block's title
    // stays with the first case.
    void plateBlockB()
    {
        plateHead();
        int line = 2;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] <= 0) continue;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            body_.beginKeep();
            if (plate.sketch) body_.beginBlock(plate.sketch, plateBox(slot));
            for (int i = 1; i <= plate.lines; ++i) body_.text(k_.Linie_blachy[line + i]);
            if (plate.sketch) body_.endBlock();
            body_.endKeep();
            line += plate.lines;
            if (slot == 1) body_.text("");
        }
        body_.endKeep();
    }

    // The plate sketches in rows of four, each row followed by the lines of its cases, each case
    // on one page, the block's title and the first row with the first case; the lines of cases 3,
    // 5 and 6 that begin with their title are joined to the next line.
    void plateBlockA()
    {
        plateHead();
        int placed = 0, last = 2, firstUnwritten = 2;
        std::vector<int> joins;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] <= 0) continue;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            ++placed;
            body_.picture(plate.sketch ? plate.sketch : kNoSketchPicture, plateBox(slot));
            if (slot == 3 || slot == 5 || slot == 6) joins.push_back(last + 1);
            caseEnds_.push_back(slot == 1 ? 6 : last + plate.lines);
            last = caseEnds_.back();
            if (slot >= 4 && slot <= 7 && placed == 4) {
                plateLines(2, last, joins);
                body_.text("   ");
                firstUnwritten = last + 1;
            }
        }
        if (firstUnwritten != last) plateLines(firstUnwritten, last, joins);
        body_.endKeep();
    }

    static RtfBox plateBox(int slot) { return slot == 1 ? kFirstPlateBox : slot == 2 ? kSecondPlateBox : kPlateBox; }

    // Lines first to last of the plate block, each case's on one page.
    void plateLines(int first, int last, const std::vector<int>& joins)
    {
        for (int i = first; i <= last; ++i) {
            body_.beginKeep();
            if (std::find(joins.begin(), joins.end(), i) != joins.end()) {
                body_.text(k_.Linie_blachy[i] + k_.Linie_blachy[i + 1]);
                ++i;
            } else {
                body_.text(k_.Linie_blachy[i]);
            }
            if (std::find(caseEnds_.begin(), caseEnds_.end(), i) != caseEnds_.end()) body_.endKeep();
        }
    }

    // The blank first line, then the title, which opens the block that the first case closes.
    void plateHead()
    {
        body_.text(k_.Linie_blachy[0]);
        body_.beginKeep();
        body_.underlined(k_.Linie_blachy[1]);
        body_.text("");
        body_.text(k_.Linie_blachy[2]);
    }

    void anchorBlockB()
    {
        body_.text("");
        body_.beginBlock(kAnchorSketchFileName, kAnchorBox);
        anchorTitle();
        anchorLines();
        body_.endBlock();
    }

    void anchorBlockA()
    {
        body_.text("");
        body_.beginKeep();
        body_.picture(kAnchorSketchFileName, kAnchorBox);
        anchorTitle();
        anchorLines();
        body_.endKeep();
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
                body_.omegaText(line, omegaSubscript(k_), tail);
            });
        body_.text(report_.Tytuly[2]);
    }

    void maxima()
    {
        if (k_.Liczba_przyp <= 1) return;
        body_.beginKeep();
        for (const auto& line : maximaLines(report_, k_)) body_.text(line);
        body_.endKeep();
    }

    const ReportText& report_;
    const MorvoK& k_;
    RtfStyle style_;
    RtfBody body_;
    int nrOmega_ = 1;
    std::vector<int> caseEnds_;  // the last line of each plate case of style A
};

}  // namespace

RtfBody::RtfBody(const std::filesystem::path& reportDir, std::vector<std::string>& lines, RtfPageHeader header,
                 Integer firstPage)
    : reportDir_(reportDir), lines_(lines), header_(std::move(header)), page_(firstPage)
{
}

void RtfBody::documentStart()
{
    lines_.insert(lines_.end(), {kFontTable, kColourTable, kPaper});
    pageHeader();
}

void RtfBody::pageHeader()
{
    const auto header = header_(page_);
    for (const auto& line : header) lines_.push_back("\\pard\\plain" + kRightTab + "\\f1\\fs16 " + rtfText(line) + "\\par");
    headerHeight_ = used_ = static_cast<long>(header.size()) * kLine;
}

void RtfBody::text(const std::string& text) { paragraph("", rtfText(text), text); }

// Readers draw an underline from just below the baseline (Writer) to below the descenders
// (AbiWord): the space after the line keeps it clear of the next line.
void RtfBody::underlined(const std::string& text)
{
    paragraph("\\ul\\sa" + std::to_string(kUnderlineSpace), rtfText(text), text, kUnderlineSpace);
}

void RtfBody::omegaText(const std::string& text, const std::string& subscript, const std::string& tail)
{
    paragraph("", rtfText(text) + rtfOmega(subscript) + rtfText(tail), text + "ω" + subscript + tail);
}

void RtfBody::paragraph(const std::string& format, const std::string& rtf, const std::string& plain, long spaceAfter)
{
    flushPictures();
    Paragraph line{format, rtf, plain, linesHeight(plain, kTextWidth) + spaceAfter, spaceAfter};
    if (inBlock_) blockLines_.push_back(std::move(line));
    else add(std::move(line));
}

void RtfBody::picture(const std::string& file, RtfBox box) { row_.push_back({file, box}); }

// The pictures side by side, all as high as the highest, so that every reader puts their tops level.
void RtfBody::flushPictures()
{
    if (row_.empty()) return;
    long rowHeight = 0;
    for (const auto& [file, box] : row_) {
        const auto picture = rtfBitmapPicture(reportDir_ / file, box.width, box.height);
        rowHeight = std::max(rowHeight, picture ? picture->height : 0L);
    }
    std::string pictures;
    for (const auto& [file, box] : row_)
        pictures += (pictures.empty() ? "" : kPictureGap) +
                    importField(file, rtfBitmapPicture(reportDir_ / file, box.width, box.height, rowHeight));
    row_.clear();
    const std::string gap = std::to_string(kSketchGap);
    add(Paragraph{"\\sb" + gap + "\\sa" + gap, pictures, "", rowHeight + 2 * kSketchGap + kLine, 0});
}

void RtfBody::beginKeep() { keeping_ = true; }

void RtfBody::endKeep()
{
    keeping_ = false;
    place(kept_);
    kept_.clear();
}

void RtfBody::add(Item item)
{
    if (keeping_) kept_.push_back(std::move(item));
    else place({std::move(item)});
}

// The items on this page, or on the next when they would pass its end.
void RtfBody::place(const std::vector<Item>& items)
{
    long height = 0;
    for (const auto& item : items) height += std::visit([](const auto& i) { return i.height; }, item);
    if (used_ + height > kPageRoom && used_ > headerHeight_) {
        ++page_;
        // Writer drops a page break that follows a table directly: a paragraph stands between.
        if (afterTable_) lines_.push_back("\\pard\\plain\\f1\\fs16 \\par");
        lines_.push_back("\\page");
        pageHeader();
    }
    used_ += height;
    const bool kept = items.size() > 1;
    for (std::size_t i = 0; i < items.size(); ++i) write(items[i], kept, i + 1 < items.size());
    if (!items.empty()) afterTable_ = std::holds_alternative<Row>(items.back());
}

void RtfBody::write(const Item& item, bool keep, bool keepNext)
{
    if (const auto* p = std::get_if<Paragraph>(&item)) {
        lines_.push_back("\\pard\\plain" + std::string(keep ? "\\keep" : "") + (keepNext ? "\\keepn" : "") +
                         p->format + "\\f1\\fs16 " + p->rtf + "\\par");
        return;
    }
    const Row& row = std::get<Row>(item);
    lines_.push_back(row.lines.front() + (keepNext ? "\\trkeepfollow" : ""));
    lines_.insert(lines_.end(), row.lines.begin() + 1, row.lines.end());
}

void RtfBody::beginBlock(const std::string& sketch, RtfBox box)
{
    flushPictures();
    inBlock_ = true;
    blockLines_.clear();
    blockSketch_ = sketch;
    blockBox_ = box;
}

// The lines take the width their widest needs; the sketch, narrowed to what is left when it
// must be, stands at their right. Lines too wide to leave half the sketch beside them have the
// sketch below the block's first line instead.
void RtfBody::endBlock()
{
    inBlock_ = false;
    if (blockLines_.empty()) blockLines_.push_back({"", "", "", kLine, 0});
    long widest = 0;
    for (const auto& line : blockLines_) widest = std::max(widest, textTwips(line.plain));
    const long room = roomBeside(widest, blockBox_);
    if (room < blockBox_.width / 2) return sketchBelowTitle();
    const auto picture = rtfBitmapPicture(reportDir_ / blockSketch_, static_cast<int>(room), blockBox_.height);
    const long textCell = kTextWidth - (picture ? picture->width : room) - kSketchGap;
    Row row{{kRow + std::string("\\clvertalt\\cellx") + std::to_string(textCell) + "\\clvertalt\\clpadl" +
             std::to_string(kSketchGap) + "\\clpadfl3\\cellx" + std::to_string(kTextWidth)},
            picture ? picture->height + kLine : 0};
    long linesHeight = 0;
    for (std::size_t i = 0; i < blockLines_.size(); ++i) {
        const Paragraph& line = blockLines_[i];
        row.lines.push_back("\\pard\\plain\\intbl" + line.format + "\\f1\\fs16 " + line.rtf +
                            (i + 1 < blockLines_.size() ? "\\par" : "\\cell"));
        linesHeight += morvo::linesHeight(line.plain, textCell) + line.spaceAfter;
    }
    row.height = std::max(row.height, linesHeight);
    row.lines.push_back(kInCell + importField(blockSketch_, picture) + "\\cell");
    row.lines.push_back("\\row");
    add(std::move(row));
}

// The block's first line, its title, then its sketch and its further lines below, on one page.
void RtfBody::sketchBelowTitle()
{
    const bool kept = keeping_;
    keeping_ = true;
    const auto lines = std::move(blockLines_);
    const auto rewrite = [this](const Paragraph& line) { paragraph(line.format, line.rtf, line.plain, line.spaceAfter); };
    rewrite(lines.front());
    picture(blockSketch_, blockBox_);
    std::for_each(lines.begin() + 1, lines.end(), rewrite);
    flushPictures();
    if (!kept) endKeep();
}

long RtfBody::roomBeside(long widest, RtfBox box) { return std::min<long>(kTextWidth - kSketchGap - widest, box.width); }

bool RtfBody::fitsBeside(const std::string& text, RtfBox box) { return roomBeside(textTwips(text), box) >= box.width / 2; }

void RtfBody::loadTable(const LoadTable& table)
{
    flushPictures();
    std::string columns = kRow + std::string("\\cellx") + std::to_string(kLabelColumn);
    for (std::size_t c = 1; c <= table.headings.size(); ++c)
        columns += "\\cellx" + std::to_string(kLabelColumn + static_cast<int>(c) * kValueColumn);
    const auto row = [&](const std::string& label, const std::vector<std::string>& cells) {
        std::string line = kInCell + rtfText(label) + "\\cell";
        for (const auto& cell : cells) line += "\\pard\\plain\\intbl\\qr\\f1\\fs16 " + rtfText(cell) + "\\cell";
        add(Row{{columns, line, "\\row"}, kLine});
    };
    row("", table.headings);
    for (const auto& cells : table.rows) row(cells.at(0), {cells.begin() + 1, cells.end()});
}

void RtfBody::documentEnd()
{
    flushPictures();
    if (keeping_) endKeep();
    lines_.push_back("}");
}

std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style,
                                   const std::filesystem::path& reportDir)
{
    std::vector<std::string> lines;
    RtfWriter(report, k, style, reportDir, lines).write();
    return lines;
}

}  // namespace morvo
