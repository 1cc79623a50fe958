/*
 * Helpers for laying out text: a font escapement from a direction's cosine and sine, a numbered
 * page label, and the segment length that keeps wrapping moving.
 */
#include "print/text_layout.h"

#include <cmath>
#include <numbers>

namespace morvo::print {

int escapementOf(double cosa, double sina)
{
    const double degrees = std::acos(std::fabs(cosa)) * 180.0 / std::numbers::pi;
    // The 1e-9 stops an exact 90° from truncating to 89. For example, cosa 0 and sina -1 give kat
    // 900, and the function returns 2700.
    const int kat = 10 * static_cast<int>(degrees + 1e-9);
    if (cosa >= 0) return sina >= 0 ? kat : 3600 - kat;
    return sina >= 0 ? 1800 - kat : 1800 + kat;
}

std::string numberedPageText(const std::string& text, long counter)
{
    const std::size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return text;
    return text.substr(0, digit) + std::to_string(counter);
}

std::size_t segmentLength(int fit, bool fullWidthLine)
{
    if (fit > 0) return static_cast<std::size_t>(fit);
    return fullWidthLine ? 1 : 0;
}

}  // namespace morvo::print
