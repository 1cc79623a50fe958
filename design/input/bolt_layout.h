#pragma once

#include "common/morvok.h"

#include <optional>
#include <string>

namespace morvo {

// How an add command sets out its bolts from the one position the user gives.
enum class BoltPattern {
    One,          // (x, y)
    PairAboutX,   // (x, |y|), (x, -|y|)
    PairAboutY,   // (|x|, y), (-|x|, y)
    Four,         // (|x|, |y|), (-|x|, |y|), (|x|, -|y|), (-|x|, -|y|)
};

int boltsOf(BoltPattern pattern);

// Appends the bolts of the pattern, all of one diameter; the caller keeps within 20 bolts.
void addBolts(MorvoK& k, BoltPattern pattern, Integer x, Integer y, Integer diameter);

// Two bolts that lie on each other: their centres are closer than the sum of their radii. bolt
// is the one added or changed, other the one it would lie on.
struct BoltOverlap {
    int bolt, other;
};
// The refusal that names both bolts.
std::string overlapMessage(const BoltOverlap& overlap);

// The first bolt of the pattern that would lie on another, the present bolts and the pattern's
// own, numbered as it would be once added.
std::optional<BoltOverlap> overlappingBolt(const MorvoK& k, BoltPattern pattern, Integer x, Integer y,
                                           Integer diameter);
// The first overlap a new diameter of bolt number would make, or of every bolt when number is -1.
std::optional<BoltOverlap> overlapAfterDiameterChange(const MorvoK& k, int number, Integer diameter);
// The first two bolts of the present layout that lie on each other.
std::optional<BoltOverlap> overlappingBolts(const MorvoK& k);

// Removes bolt 1..Liczba_srub; the later ones move up a number.
void removeBolt(MorvoK& k, int number);

// Removes every bolt. Bolt 1's position in mm stays: the settings keep it as the default of the
// next bolt.
void removeAllBolts(MorvoK& k);

// The bolt's line in the list and the report, e.g. "3.   M24  x=350 mm  y=-200 mm".
std::string boltLine(const MorvoK& k, int number);

// Rebuilds the report's bolt lines; the text of the bolt list, each line ended by CR LF.
std::string Lista_srub(MorvoK& k);

}  // namespace morvo
