/*
 * Appends items to the line in the order called. Both number forms go through signedDigits, which
 * writes the sign position, the digits and one trailing blank. nextZone pads with blanks to the
 * next multiple of kZoneWidth.
 */
#include "text/print_zones.h"

#include "format/number_format.h"

#include <cstdlib>

namespace morvo {

PrintZoneLine& PrintZoneLine::number(long value)
{
    return signedDigits(value < 0, std::to_string(std::labs(value)));
}

PrintZoneLine& PrintZoneLine::number(float value)
{
    const std::string text = exactText(value);
    const bool negative = text.front() == '-';
    return signedDigits(negative, negative ? std::string_view(text).substr(1) : text);
}

PrintZoneLine& PrintZoneLine::text(std::string_view value)
{
    line_ += value;
    return *this;
}

PrintZoneLine& PrintZoneLine::nextZone()
{
    // A line of exactly 14 characters moves on to 28 rather than staying at 14, so an item that
    // ends on a zone boundary is still followed by blanks.
    const std::size_t next = (line_.size() / kZoneWidth + 1) * kZoneWidth;
    line_.resize(next, ' ');
    return *this;
}

PrintZoneLine& PrintZoneLine::signedDigits(bool negative, std::string_view digits)
{
    line_ += negative ? '-' : ' ';
    line_ += digits;
    line_ += ' ';
    return *this;
}

}  // namespace morvo
