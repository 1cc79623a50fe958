#pragma once

#include "common/morvok.h"
#include "report/load_table.h"
#include "report/report_text.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace morvo {

// The two bodies of the RTF report, by the setting Tryb_RTF: A lays the sketches out in rows
// above the texts of their row, B gives every block its sketch at the right of its lines.
enum class RtfStyle { A = 1, B = 2 };

// A picture box in twips: the picture is fitted into it, keeping its proportions.
struct RtfBox {
    int width, height;
};
// The boxes of the two pictures of page 1 and of a case's sketch.
inline constexpr RtfBox kRtfFirstPictureBox{2850, 1860}, kRtfSecondPictureBox{3380, 2260}, kRtfCaseBox{2000, 1360};

// The header lines of the page with the number; a tab in a line goes to the right end.
using RtfPageHeader = std::function<std::vector<std::string>(Integer page)>;

// The body of an RTF report in both programs, one RTF line per entry of lines, on A4 paper,
// in pages that start with the page header and their number, counted from the first page.
// The body breaks its pages itself, with "\page", which every reader honours: it counts what
// each paragraph, picture and table row takes as the readers lay out 8 pt Arial, with a tenth
// to spare, and a block that would pass the page's end starts the next page. What is written
// between beginKeep and endKeep is one block; readers are also told to keep it on one page.
// Every paragraph stands whole on its line ("\pard\plain", the body's font, its text, "\par"),
// so that no picture or table shares a paragraph with a text. Pictures stand in the text:
// those queued by picture() form one paragraph, side by side, written before whatever comes
// next; a block with a sketch is a table row of its lines at the left and its sketch at the
// right, level with its first line, the lines' cell as wide as its widest line (lines too
// wide for that have their sketch below the block's first line). Report texts
// are escaped; pictures are embedded from reportDir in the results of import fields that name
// their files.
class RtfBody {
public:
    RtfBody(const std::filesystem::path& reportDir, std::vector<std::string>& lines, RtfPageHeader header,
            Integer firstPage);

    // The font table (Times New Roman, Arial, Symbol), the colour table, the paper and the
    // header of the first page.
    void documentStart();
    void text(const std::string& text);
    void underlined(const std::string& text);
    // The text, the omega letter in the Symbol face with its subscript, and the tail.
    void omegaText(const std::string& text, const std::string& subscript, const std::string& tail);
    // The picture joins the row of pictures written before the next text.
    void picture(const std::string& file, RtfBox box);
    // What is written from here to the next endKeep stays on one page; a beginKeep before that
    // endKeep continues the block.
    void beginKeep();
    void endKeep();
    // The paragraphs from here to endBlock are the lines of a block with the sketch at their right.
    void beginBlock(const std::string& sketch, RtfBox box);
    void endBlock();
    // Whether a block holding the line keeps the sketch of the box at its right: a line too wide
    // for that has the sketch below the block's first line.
    static bool fitsBeside(const std::string& text, RtfBox box);
    // The load table as a table: its headings over their columns, the values at their right ends.
    void loadTable(const LoadTable& table);
    void documentEnd();

    // The number of the page being written.
    Integer page() const { return page_; }

private:
    struct Paragraph {
        std::string format, rtf, plain;  // plain: the text as the reader shows it
        long height;                     // twips
        long spaceAfter;                 // twips, in the height
    };
    struct Row {
        std::vector<std::string> lines;  // the row's RTF
        long height;
    };
    using Item = std::variant<Paragraph, Row>;

    void paragraph(const std::string& format, const std::string& rtf, const std::string& plain, long spaceAfter = 0);
    void flushPictures();
    void sketchBelowTitle();
    static long roomBeside(long widest, RtfBox box);
    void add(Item item);
    void place(const std::vector<Item>& items);
    void pageHeader();
    void write(const Item& item, bool keep, bool keepNext);

    const std::filesystem::path& reportDir_;
    std::vector<std::string>& lines_;
    RtfPageHeader header_;
    Integer page_;
    long used_ = 0;                  // twips of the page's body taken
    long headerHeight_ = 0;
    std::vector<std::pair<std::string, RtfBox>> row_;  // the pictures of the row to come: file, box
    bool keeping_ = false;
    std::vector<Item> kept_;         // the block kept on one page, placed at endKeep
    bool afterTable_ = false;        // the last item written was a table row
    bool inBlock_ = false;
    std::vector<Paragraph> blockLines_;
    std::string blockSketch_;
    RtfBox blockBox_{0, 0};
};

// The report as the lines of an RTF file, in ASCII. Report texts are escaped; the pictures the
// import fields name are embedded, from reportDir, in the fields' results.
std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style,
                                   const std::filesystem::path& reportDir);

}  // namespace morvo
