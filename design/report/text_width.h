#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvo {

// Widths of report texts in the face the page descriptions write them in (font-table entry 5,
// Arial, drawn with its metric-compatible Liberation Sans), so that a writer can end a line
// before a picture that stands beside it.

// The width of the text in mm, for characters heightMm high.
double textWidthMm(std::string_view utf8, double heightMm);

// The text as it stands when it is no wider than widthMm, else its longest beginning that is,
// with "…" after it.
std::string shortenToWidth(const std::string& utf8, double widthMm, double heightMm);

// The text cut at its blanks into lines no wider than widthMm; a word wider than that stands
// on a line of its own. A text that fits is one line, unchanged.
std::vector<std::string> wrapToWidth(const std::string& utf8, double widthMm, double heightMm);

}  // namespace morvo
