/*
 * Formats values for fixed-width columns of the result file and the debug log. Both rightAligned
 * overloads build their digits and hand them to fitted, which pads them on the left or, when they
 * are too wide, fills the width with '*'.
 */
#include "print/fixed_columns.h"

#include <cmath>

namespace morvo::print {

namespace {

std::string fitted(std::string text, int width)
{
    const auto columns = static_cast<std::size_t>(width);
    if (text.size() > columns) return std::string(columns, '*');
    return std::string(columns - text.size(), ' ') + text;
}

}  // namespace

std::string rightAligned(long value, int width) { return fitted(std::to_string(value), width); }

std::string rightAligned(double value, int width, int decimals)
{
    // Digits written without the C library's locale: whole part, point, rounded decimals.
    const double scale = std::pow(10.0, decimals);
    // Example with 2 decimals: 3.14159 scales to 314 and gives "3.14". 0.05 scales to 5, is padded
    // to "005" and gives "0.05". -0.001 rounds to 0, so no minus sign is written.
    const long long scaled = std::llround(std::fabs(value) * scale);
    std::string digits = std::to_string(scaled);
    if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
    if (value < 0 && scaled != 0) text.insert(0, "-");
    return fitted(text, width);
}

std::string padded(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace morvo::print
