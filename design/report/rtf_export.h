#pragma once

#include "common/morvok.h"
#include "report/load_table.h"
#include "report/report_text.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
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

// The body of an RTF report in both programs, one RTF line per entry of lines, on A4 paper.
// Every paragraph stands whole on its line ("\pard\plain", the body's font, its text, "\par"),
// so that no picture or table shares a paragraph with a text. Pictures stand in the text:
// those queued by picture() form one paragraph, side by side, written before whatever comes
// next; a block is a table row of its lines at the left and its sketch at the right, level
// with its first line. Report texts are escaped; pictures are embedded from reportDir in the
// results of import fields that name their files.
class RtfBody {
public:
    RtfBody(const std::filesystem::path& reportDir, std::vector<std::string>& lines);

    // The font table (Times New Roman, Arial, Symbol), the colour table and the paper.
    void documentStart();
    // The header lines, on a new page when newPage; a tab in a line goes to the right end.
    void header(const std::vector<std::string>& lines, bool newPage);
    void text(const std::string& text);
    void underlined(const std::string& text);
    // A paragraph of RTF as it stands.
    void rtf(const std::string& rtf);
    // The picture joins the row of pictures written before the next text.
    void picture(const std::string& file, RtfBox box);
    // The paragraphs from here to endBlock are the lines of a block with the sketch at their right.
    void beginBlock(const std::string& sketch, RtfBox box);
    void endBlock();
    // The load table as a table: its headings over their columns, the values at their right ends.
    void loadTable(const LoadTable& table);
    void documentEnd();

private:
    void paragraph(const std::string& format, const std::string& rtf);
    void flushPictures();
    std::string pictureField(const std::string& file, RtfBox box, long* width = nullptr) const;

    const std::filesystem::path& reportDir_;
    std::vector<std::string>& lines_;
    std::vector<std::string> row_;            // the pictures of the row to come
    bool inBlock_ = false;
    std::vector<std::pair<std::string, std::string>> blockLines_;  // the block's paragraphs: format, text
    std::string blockSketch_;
    long blockSketchWidth_ = 0;
};

// Page accounting of the RTF report: a text line counts 3.17 and a page holds 210. A block that
// would pass the limit starts a new page that repeats the report header with the next page
// number. Pages are counted here from the report's first page number Strona, which stays as
// it is.
class RtfPageAccount {
public:
    RtfPageAccount(const ReportText& report, const MorvoK& k, RtfBody& body);

    // Header lines 1 to 8 of the current page, line 6 with its page number.
    const std::array<std::string, 8>& header() const;
    // Starts a new page first when position + height passes the limit; adds height to position.
    void Rtf_nowa_strona(Single& position, Single height);
    Integer page() const { return page_; }

private:
    RtfBody& body_;
    std::string pageText_;
    Integer page_;
    std::array<std::string, 8> header_;
};

// The omega letter in the Symbol face with its subscript.
std::string rtfOmega(const std::string& subscript);

// The report as the lines of an RTF file, in ASCII. Report texts are escaped; the pictures the
// import fields name are embedded, from reportDir, in the fields' results.
std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style,
                                   const std::filesystem::path& reportDir);

}  // namespace morvo
