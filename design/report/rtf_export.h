#pragma once

#include "common/morvok.h"
#include "report/report_text.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// The two bodies of the RTF report, by the setting Tryb_RTF: A lays the sketches out in rows of
// frames, B gives every sketch a frame at a fixed place beside its text.
enum class RtfStyle { A = 1, B = 2 };

// Page accounting of the RTF report: a text line counts 3.17 and a page holds 210. A block that
// would pass the limit starts a new page that repeats the report header. Pages are counted
// here from the report's first page number Strona, which stays as it is.
class RtfPageAccount {
public:
    RtfPageAccount(const ReportText& report, const MorvoK& k, const std::tm& now, std::vector<std::string>& lines);

    // Header lines 1 to 8 of the current page, line 6 with its page number.
    const std::array<std::string, 8>& header() const;
    // Starts a new page first when position + height passes the limit; adds height to position.
    void Rtf_nowa_strona(Single& position, Single height);
    Integer page() const { return page_; }

private:
    std::tm now_;
    std::vector<std::string>& lines_;
    Integer page_;
    std::array<std::string, 8> header_;
};

// Pieces of the RTF reports of both programs.
// A frame anchored in the text, holding an import field of the file.
inline constexpr const char* kRtfInText = "{\\*\\flyanchor0\\flycntnt}";
// The frame's import field names the file; its result holds the picture from programDir, when
// there is one, fitted into width x height twips.
std::string rtfPictureFrame(const std::string& placement, const char* anchor, const std::string& file, int width,
                            int height, const std::filesystem::path& programDir);
// The start of a report: the document's start, the header lines in the body's font (the group
// opened with them closes at the end of the document) and the two pictures of the first page,
// the first at the left margin, the second 4500 twips to the right.
std::vector<std::string> rtfReportHead(const std::vector<std::string>& header, const std::string& firstPicture,
                                       const std::string& secondPicture, const std::filesystem::path& programDir);
// A page break and the header lines of the new page.
std::vector<std::string> rtfNewPage(const std::vector<std::string>& header);
// The omega letter in the Symbol face with its subscript.
std::string rtfOmega(const std::string& subscript);

// The report as the lines of an RTF file, in ASCII. Report texts are escaped; the pictures the
// import fields name are embedded, from programDir, in the fields' results.
std::vector<std::string> rtfReport(const ReportText& report, const MorvoK& k, RtfStyle style, const std::tm& now,
                                   const std::filesystem::path& programDir);

}  // namespace morvo
