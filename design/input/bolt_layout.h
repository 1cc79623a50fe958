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

// The first bolt of the pattern that would lie on another, the present bolts and the pattern's
// own: its number once added and the other's number. Bolts lie on each other when their centres
// are closer than the sum of their radii.
struct BoltOverlap {
    int added, other;
};
std::optional<BoltOverlap> overlappingBolt(const MorvoK& k, BoltPattern pattern, Integer x, Integer y,
                                           Integer diameter);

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
