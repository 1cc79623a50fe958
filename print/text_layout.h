#pragma once

#include <cstddef>
#include <string>

namespace morvo::print {

// The writing direction in tenths of degrees (0 to 3600) from its cosine and sine, by whole
// degrees of the angle.
int escapementOf(double cosa, double sina);

// The page label with the counter in place of everything from its first digit on; the text
// unchanged when it holds no digit.
std::string numberedPageText(const std::string& text, long counter);

// How many characters of the rest of a text go on a line where fit of them fit: at least one
// on a line of the whole usable width, so that wrapping always ends.
std::size_t segmentLength(int fit, bool fullWidthLine);

}  // namespace morvo::print
