#pragma once

#include <string>
#include <string_view>

namespace morvo::print {

// Values written in fixed-width columns, as the result file and the debug log hold them.
// A value wider than its columns fills them with "*".
std::string rightAligned(long value, int width);
std::string rightAligned(double value, int width, int decimals);
// The text cut or padded with blanks to the width.
std::string padded(std::string_view text, std::size_t width);

}  // namespace morvo::print
