#pragma once

#include "common/morvok.h"

#include <array>
#include <ctime>
#include <string>

namespace morvo {

// The report texts the results window holds beside the shared report arrays.
struct ReportText {
    std::string Ozn_stopy;                // footing label, at most 32 characters
    std::array<std::string, 8> Nagl;      // header lines 1, 2 and 4 to 7
    std::array<std::string, 5> Dane_lin;  // general-data lines 1 to 4
    std::array<std::string, 4> Tytuly;    // results heading, point caption, empty, maxima title
    std::array<std::string, 6> Opis_AB;   // points A and B of case n at n - 1
};

// The footing label as the report keeps it: the first 32 characters of the answer.
std::string footingLabel(const std::string& answer);

// The local time now, for the header lines.
std::tm localNow();

// The header's time line: the date and the time; with a page, blanks and "Strona " and the page.
std::string headerTime(const std::tm& now);
std::string headerTime(const std::tm& now, std::size_t blanks, Integer page);

// Header lines 1, 2 and 4 to 7: the standards, the maker, the project, the time, "Strona " and
// the footing label.
void fillHeader(std::array<std::string, 8>& Nagl, const std::string& standards, const std::string& maker,
                const std::string& project, const std::string& footing, const std::tm& now);

// Header lines from the standard, the project, the time and the footing label.
void buildHeader(ReportText& report, const MorvoK& k, const std::tm& now);

// Bolt-table caption, headings, general-data lines and the load table. steelListEntry is the
// text of the input form's steel list at the chosen grade.
void buildReportBlocks(ReportText& report, MorvoK& k, const std::string& steelListEntry);

}  // namespace morvo
