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

// The plate the bolts stand on, length Lx along x and width Ly along y, in mm.
struct PlateSize {
    double length, width;
};

// Why a layout is refused, in the user's words: a bolt that would not lie wholly on the plate
// (|x| + d/2 <= Lx/2, |y| + d/2 <= Ly/2), else one that would lie on another (their centres
// closer than the sum of their radii), naming the bolt and its limit or both bolts. Without a
// plate (its size not yet a number) only the overlap is checked.
//
// The bolts of the pattern, added to the present ones and numbered as they would be.
std::optional<std::string> refusalOfAdding(const MorvoK& k, const std::optional<PlateSize>& plate,
                                           BoltPattern pattern, Integer x, Integer y, Integer diameter);
// A new diameter of bolt number, or of every bolt when number is -1.
std::optional<std::string> refusalOfDiameterChange(const MorvoK& k, const std::optional<PlateSize>& plate,
                                                   int number, Integer diameter);
// The present layout.
std::optional<std::string> refusalOfLayout(const MorvoK& k, const PlateSize& plate);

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
