#pragma once

#include "common/morvok.h"
#include "common/report_files.h"
#include "report/report_text.h"

#include <array>
#include <functional>
#include <string>

namespace morvo {

// What every report writer (page description, RTF, text, word-processor document) takes from
// the report arrays, in the one block order they all walk.

// The picture that stands for a case without a sketch of its own.
inline constexpr const char* kNoSketchPicture = "gkrys0.bmp";

// Header lines 1 to 8 of the report's first page; line 6 carries the first page number.
std::array<std::string, 8> headerLines(const ReportText& report, const MorvoK& k);

// "Schemat nr" and the case number.
std::string caseCaption(const MorvoK& k, int n);

// The subscript of the omega ratio: "u" under standard 1, else "d".
std::string omegaSubscript(const MorvoK& k);

// The result lines of case n. Each line marked 0 goes to plain; each line marked 1 goes to
// omega with the tail Omega_txt(nrOmega), and nrOmega goes up by one; other marks are left out.
void forEachResultLine(const MorvoK& k, int n, int& nrOmega,
                       const std::function<void(const std::string& line)>& plain,
                       const std::function<void(const std::string& line, const std::string& tail)>& omega);

// The maxima over the cases: their title and the three lines of values.
std::array<std::string, 4> maximaLines(const ReportText& report, const MorvoK& k);

}  // namespace morvo
