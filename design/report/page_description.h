#pragma once

#include "common/morvok.h"
#include "report/load_table.h"
#include "report/print_job.h"
#include "report/report_text.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvo {

inline constexpr const char* kDocumentFileName = "Morvodes.wyd";
inline constexpr const char* kPageHeaderFileName = "Morvodes1.wyd";
inline const CommandFiles kMainCommandFiles{kDocumentFileName, kPageHeaderFileName};

// How a program's page header differs: the frame's first command and the space kept free at
// the bottom of each page.
struct PageFrameStyle {
    const char* firstMark;
    const char* bottomReserve;
};

// The lines between these two commands stay together on one page: a block that does not fit
// below the lines before it starts on the next page.
inline constexpr const char* kKeepBegin = "16";
inline constexpr const char* kKeepEnd = "17";

// The lines the block writes, between the keep-together commands.
void keepTogether(std::vector<std::string>& lines, const std::function<void()>& block);

// Keeps the text lines of a report left of the picture placed last beside them.
class BesidePicture {
public:
    // A picture at x = left mm, from top down by height mm.
    void placed(double left, double top, double height);
    // The line whose baseline stands at y mm, starting at x mm and followed by then: as it is,
    // or cut at its blanks into lines that end before the picture when it would reach into the
    // picture's band; then follows the last of them.
    std::vector<std::string> fit(const std::string& text, double x, double y, const std::string& then = {}) const;

private:
    double left_ = 0, top_ = 0, bottom_ = 0;
};

// The page header the print utility draws on every page: frame, header lines 1, 2, 4, 5 and 7
// of Nagl, each cut with "…" where its part of the frame ends, and line 6 with the first page
// number. It draws nothing below the frame, so the body of a further page starts a line below it.
std::vector<std::string> pageFrame(const std::array<std::string, 8>& Nagl, Integer Strona, const PageFrameStyle& style);

// The load table: its caption-less rows from y mm down, a line every 4.5 mm, on one page; each
// label at x = left mm, each heading and value with its unit right-aligned at the right end of
// its column. y is left below the last row.
void writeLoadTable(std::vector<std::string>& lines, const LoadTable& table, double left, Single& y);

// The main program's page header.
std::vector<std::string> Ramka_strony(const ReportText& report, const MorvoK& k);

// The whole report as page-description commands; pictures are named in reportDir.
std::vector<std::string> reportDocument(const ReportText& report, const MorvoK& k,
                                        const std::filesystem::path& reportDir);

// The width and height of a picture's box in a picture command, mm: "52.9, 34.7".
std::string pictureBox(double widthMm, double heightMm);

// The per-case plan sketch file of case n.
std::string caseSketchFileName(int n);

// Writes the page-header file and the document file into reportDir. Throws FileWriteError.
void Zapisz_wyd(const ReportText& report, const MorvoK& k, const std::filesystem::path& reportDir);

}  // namespace morvo
