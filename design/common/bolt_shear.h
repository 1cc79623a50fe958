#pragma once

#include <array>
#include <string>

namespace morvo {

// Which bolts carry the horizontal force: all of them, where the force combines with the
// tension of the most stressed bolt, or those of the compressed zone.
enum class ShearBolts { All, CompressedZone };

// The check of the horizontal force carried by the bolts: its report line and whether it holds.
struct BoltShearCheck {
    std::string line;
    bool holds = false;
};

// The check for its ratio: carried (below 1), exceeded by at most 5 % with the excess in percent,
// or not carried (above 1.05, or infinite where no bolt is counted); it holds only below 1, as
// its line says. Teksty 50 to 52 for all bolts, 47 to 49 for the bolts of the compressed zone.
BoltShearCheck boltShearCheck(const std::array<std::string, 67>& Teksty, ShearBolts bolts, double ratio);

}  // namespace morvo
