#include "report/page_description.h"

#include "common/report_files.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "report/report_blocks.h"
#include "report/text_width.h"
#include "text/text_file.h"

#include <algorithm>
#include <functional>

namespace morvo {

namespace {

constexpr Single kFirstBodyLine = 85.0f;
constexpr Single kLinePitch = 4.5f;
constexpr Single kTextLeft = 7.0f;

// Height of the block of each plate slot; the last slot ends the block with its lines.
constexpr std::array<Single, 9> kPlateBlockHeights = {0, 27.0f, 28.0f, 23.0f, 18.0f, 23.0f, 23.0f, 23.0f, 0};
// The sketches of a plate case: left, top below the block's top, width and height, mm.
struct PlateSketchBox {
    Single top;
    double width, height;
};
constexpr PlateSketchBox kFirstPlateSketch{-12.0f, 32.3, 35.5}, kSecondPlateSketch{0, 32.3, 29.3},
    kPlateSketch{0, 33.7, 22.3};

bool blank(const std::string& text) { return text.find_first_not_of(" \r\n") == std::string::npos; }

std::string y(Single value) { return Liczba_z_kropka(value, "##0.0"); }

// Writes the report body from y = 85 mm downwards, a text line every 4.5 mm.
class DocumentWriter {
public:
    DocumentWriter(const ReportText& report, const MorvoK& k, const std::filesystem::path& reportDir,
                   std::vector<std::string>& lines)
        : report_(report), k_(k), reportDir_(reportDir), lines_(lines)
    {
    }

    void write()
    {
        picture("5, 10., 35., " + pictureBox(kGeneralDrawingWidthMm, kGeneralDrawingHeightMm), kGeneralDrawingFile);
        picture("5, 75., 35., " + pictureBox(kPlateSketchBoxWidth, kPlateSketchBoxHeight), kPlateSketchFileName);
        for (int i = 1; i <= 4; ++i) text(report_.Dane_lin[i]);
        for (int i = 0; i <= k_.Liczba_srub; ++i) text(k_.Linie_srub[i]);
        text(k_.Linie_obc[0]);
        writeLoadTable(lines_, loadTable(k_), kTextLeft, poz_Y_);
        text(k_.Linie_obc[k_.Liczba_przyp + 2]);
        // The results heading stays on one page with the first case.
        for (int n = 1; n <= k_.Liczba_przyp; ++n) keepTogether(lines_, [&] {
            if (n == 1) text(report_.Tytuly[0]);
            loadCase(n);
        });
        if (k_.Liczba_przyp > 1) {
            text(report_.Tytuly[2]);
            keepTogether(lines_, [&] { maxima(); });
        }
        if (k_.Ile_blachy >= 1) plateBlock();
        if (k_.Ile_dobor >= 1) {
            if (!afterBlank_) text("");
            keepTogether(lines_, [&] { anchorBlock(); });
        }
    }

private:
    void text(const std::string& line, bool underlined = false)
    {
        afterBlank_ = blank(line);
        for (const auto& part : beside_.fit(line, kTextLeft, poz_Y_)) {
            lines_.push_back("3,7.0," + y(poz_Y_) +
                             (underlined ? ",1,,3.2,1.,0.,0,1,0,400,5" : ",1,,3.2,1.,0.,0,0,0,400,5"));
            lines_.push_back(part);
            poz_Y_ += kLinePitch;
        }
    }

    void picture(const std::string& command, const std::string& file)
    {
        lines_.push_back(command);
        lines_.push_back((reportDir_ / file).string());
    }

    // A picture at x mm whose top stands at top mm, with the lines beside it kept left of it.
    void pictureBeside(const char* xField, Single x, Single top, double width, double height, const std::string& file)
    {
        beside_.placed(x, top, height);
        picture(std::string("5, ") + xField + "," + y(top) + ", " + pictureBox(width, height), file);
    }

    void loadCase(int n)
    {
        text(caseCaption(k_, n));
        if (!k_.Calk_sc[n]) {
            pictureBeside("125.", 125.0f, poz_Y_ - kLinePitch, kCaseSketchWidthMm, kCaseSketchHeightMm, caseSketchFileName(n));
            text(report_.Opis_AB[n - 1]);
            text(report_.Tytuly[1]);
        }
        text(report_.Tytuly[2]);
        forEachResultLine(
            k_, n, nrOmega_, [this](const std::string& line) { text(line); },
            [this](const std::string& line, const std::string& tail) { omegaLine(line, tail); });
        text(report_.Tytuly[2]);
    }

    // The text, the omega letter in the Symbol face, its subscript 1 mm lower, and the tail; a
    // text that would reach a picture beside it with them ends its earlier lines before it.
    void omegaLine(const std::string& line, const std::string& tail)
    {
        auto parts = beside_.fit(line, kTextLeft, poz_Y_, "w" + omegaSubscript(k_) + tail);
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) text(parts[i]);
        lines_.push_back("3,7.0," + y(poz_Y_) + ",1,,3.2,1.,0.,0,0,0,400,5");
        lines_.push_back(parts.back());
        lines_.push_back("3,,,1,,3.2,1.,0.,0,0,0,400,2");
        lines_.push_back("w");
        lines_.push_back("3,,@1,1,,3.2,1.,0.,0,0,0,400,5");
        lines_.push_back(omegaSubscript(k_));
        lines_.push_back("3,,@-1,1,,3.2,1.,0.,0,0,0,400,5");
        lines_.push_back(tail);
        poz_Y_ += kLinePitch;
    }

    void maxima()
    {
        for (const auto& line : maximaLines(report_, k_)) text(line);
    }

    // Each plate case stays on one page with its sketch, the block's title with the first; the blank
    // line before the title stays behind.
    void plateBlock()
    {
        text(k_.Linie_blachy[0]);
        lines_.push_back(kKeepBegin);
        text(k_.Linie_blachy[1], true);
        text(k_.Linie_blachy[2]);
        Single blockTop = poz_Y_;
        int line = 2;
        bool first = true;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k_.Blacha_t[slot] < 1) continue;
            if (!first) lines_.push_back(kKeepBegin);
            first = false;
            const PlateSlotReport& plate = kPlateSlotReports[slot];
            const PlateSketchBox& box = slot == 1 ? kFirstPlateSketch : slot == 2 ? kSecondPlateSketch : kPlateSketch;
            Single sketchBottom = blockTop;
            if (plate.sketch) {
                pictureBeside("135.", 135.0f, blockTop + box.top, box.width, box.height, plate.sketch);
                sketchBottom = blockTop + box.top + static_cast<Single>(box.height);
            }
            for (int i = 1; i <= plate.lines; ++i) text(k_.Linie_blachy[line + i]);
            line += plate.lines;
            lines_.push_back(kKeepEnd);
            // The next case stands a blank line below these lines and a line clear of this sketch.
            blockTop = std::max({blockTop + kPlateBlockHeights[slot], poz_Y_ + kLinePitch, sketchBottom + kLinePitch});
            poz_Y_ = std::max(poz_Y_, sketchBottom);
            // The last slot ends the block where its lines end, so what follows stands below.
            if (slot == 8) break;
            poz_Y_ = blockTop;
        }
        if (first) lines_.push_back(kKeepEnd);
    }

    void anchorBlock()
    {
        poz_Y_ += 2.0f;
        text(k_.Linie_dobor[1], true);
        // The drawing stands beside lines 2 to 6, its top level with the block's title.
        const Single drawingTop = poz_Y_ - kLinePitch;
        beside_.placed(80.0f, drawingTop, kAnchorDrawingHeightMm);
        for (int i = 2; i <= 6; ++i) text(k_.Linie_dobor[i]);
        picture("5, 80.0," + y(drawingTop) + ", " + pictureBox(kAnchorDrawingWidthMm, kAnchorDrawingHeightMm),
                kAnchorSketchFileName);
        text("");
        poz_Y_ += 6.0f;
        for (int i = 7; i <= k_.Ile_dobor; ++i) text(k_.Linie_dobor[i]);
    }

    const ReportText& report_;
    const MorvoK& k_;
    const std::filesystem::path& reportDir_;
    std::vector<std::string>& lines_;
    Single poz_Y_ = kFirstBodyLine;
    int nrOmega_ = 1;
    BesidePicture beside_;
    bool afterBlank_ = false;  // the last text line is blank
};

}  // namespace

void keepTogether(std::vector<std::string>& lines, const std::function<void()>& block)
{
    lines.push_back(kKeepBegin);
    block();
    lines.push_back(kKeepEnd);
}

void BesidePicture::placed(double left, double top, double height)
{
    left_ = left;
    top_ = top;
    bottom_ = top + height;
}

std::vector<std::string> BesidePicture::fit(const std::string& text, double x, double y, const std::string& then) const
{
    constexpr double kTextHeight = 3.2, kGap = 2.0;
    const double width = left_ - kGap - x;
    const bool inBand = y > top_ && y - kTextHeight < bottom_;
    if (!inBand || x >= left_ || textWidthMm(text + then, kTextHeight) <= width) return {text};
    return wrapToWidth(text, width - textWidthMm(then, kTextHeight), kTextHeight);
}

std::vector<std::string> pageFrame(const std::array<std::string, 8>& Nagl, Integer Strona, const PageFrameStyle& style)
{
    std::vector<std::string> lines = {
        style.firstMark, "14,178.,0.1,1", "14,0.,0.,0",  "14,177.,0.,1",  "14,177.,30.,1", "14,0.,30.,1",
        "14,0.,0.,1",   "14,0.,15.,0",   "14,177.,15.,1", "14,143.,15.,0", "14,143.,30.,1",
    };
    // Each line as much of it as its part of the frame holds: the whole width above the middle
    // line, the part left of the page number's divider below it.
    constexpr double kHeaderText = 3.5, kUpperWidth = 177.0 - 3.0 - 1.0, kLowerWidth = 143.0 - 3.0 - 1.0;
    for (int line = 1; line <= 2; ++line) {
        lines.push_back("3,3.," + Liczba_z_kropka(line * 4.5f, "##.#") + ",1,,3.5,1.,0.,0,0,0,400,5");
        lines.push_back(shortenToWidth(Nagl[line], kUpperWidth, kHeaderText));
    }
    const auto lower = [&](int line) { return shortenToWidth(Nagl[line], kLowerWidth, kHeaderText); };
    lines.insert(lines.end(), {"3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5", lower(4),
                               "3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5", lower(5),
                               "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5", lower(7),
                               "13,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5",
                               Nagl[6] + formatNumber(static_cast<double>(Strona), "####"), "3,3.,8.", " ",
                               style.bottomReserve});
    return lines;
}

void writeLoadTable(std::vector<std::string>& lines, const LoadTable& table, double left, Single& y)
{
    constexpr double kText = 3.2, kColumnGap = 6.0;
    double labels = 0;
    for (const auto& row : table.rows) labels = std::max(labels, textWidthMm(row.at(0), kText));
    std::vector<double> rightEnds;
    double x = left + labels;
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        double width = textWidthMm(table.headings[c], kText);
        for (const auto& row : table.rows) width = std::max(width, textWidthMm(row.at(c + 1), kText));
        x += kColumnGap + width;
        rightEnds.push_back(x);
    }
    const auto cell = [&](double at, const std::string& text) {
        lines.push_back("3," + Liczba_z_kropka(static_cast<Single>(at), "##0.0") + "," + Liczba_z_kropka(y, "##0.0") +
                        ",1,,3.2,1.,0.,0,0,0,400,5");
        lines.push_back(text);
    };
    const auto cells = [&](const std::vector<std::string>& texts) {
        lines.push_back("7,1");
        for (std::size_t c = 0; c < rightEnds.size() && c < texts.size(); ++c) cell(rightEnds[c], texts[c]);
        lines.push_back("7,0");
        y += kLinePitch;
    };
    keepTogether(lines, [&] {
        cells(table.headings);
        for (const auto& row : table.rows) {
            cell(left, row.at(0));
            cells({row.begin() + 1, row.end()});
        }
    });
}

std::vector<std::string> Ramka_strony(const ReportText& report, const MorvoK& k)
{
    return pageFrame(report.Nagl, k.Strona, {"14,178.,0.,0", "9,5."});
}

std::vector<std::string> reportDocument(const ReportText& report, const MorvoK& k,
                                        const std::filesystem::path& reportDir)
{
    std::vector<std::string> lines = Ramka_strony(report, k);
    DocumentWriter(report, k, reportDir, lines).write();
    return lines;
}

std::string pictureBox(double widthMm, double heightMm)
{
    return Liczba_z_kropka(widthMm, "0.0") + ", " + Liczba_z_kropka(heightMm, "0.0");
}

std::string caseSketchFileName(int n) { return "morvosz" + std::to_string(n) + ".bmp"; }

void Zapisz_wyd(const ReportText& report, const MorvoK& k, const std::filesystem::path& reportDir)
{
    writeTextLines(reportDir / kPageHeaderFileName, Ramka_strony(report, k));
    writeTextLines(reportDir / kDocumentFileName, reportDocument(report, k, reportDir));
}

}  // namespace morvo
