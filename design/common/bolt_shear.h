#pragma once

#include <array>
#include <string>

namespace morvo {

// Which bolts carry the horizontal force: all of them, where the force combines with the
// tension of the most stressed bolt, or those of the compressed zone.
enum class ShearBolts { All, CompressedZone };

// The line on the horizontal force carried by the bolts, for the ratio of its check: carried
// (below 1), exceeded by at most 5 % with the excess in percent, or not carried (above 1.05, or
// infinite where no bolt is counted). Teksty 50 to 52 for all bolts, 47 to 49 for the bolts of
// the compressed zone.
std::string boltShearLine(const std::array<std::string, 67>& Teksty, ShearBolts bolts, double ratio);

}  // namespace morvo
