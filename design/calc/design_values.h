#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <optional>
#include <string>

namespace morvo {

// Anchor bolt diameters [mm] and their core areas [cm²].
struct BoltSize {
    Integer diameter;
    Double coreArea;
};
inline constexpr std::array<BoltSize, 13> kBoltSizes = {{
    {12, 0.85}, {16, 1.57}, {20, 2.45}, {24, 3.53}, {30, 5.61}, {36, 8.17}, {42, 11.2},
    {48, 14.72}, {52, 17.57}, {56, 20.3}, {64, 26.75}, {72, 34.58}, {80, 43.42},
}};

std::optional<Double> coreArea(Integer diameter);

// Design strengths of a catalogue anchor steel [MPa]: fd, 0.85 Re, 0.45 Rm and the class
// suffix of the report.
struct AnchorSteelStrength {
    Single fd, ft, fv;
    std::string classSuffix;
};

// The catalogue grade at list position 1..6 for bolts up to Fi_max [mm]; nothing when the
// standard has no such bolts of the grade (or the position is not a catalogue grade).
std::optional<AnchorSteelStrength> anchorSteelStrength(Integer Nrstali, Integer Fi_max);

// A concrete class under a standard (0 "PN-84/B-03264", 1 "PN-B-03264:1999"): design strength
// for a plain and a reinforced footing and modulus [MPa], and the anchorage coefficients.
struct ConcreteClass {
    const char* name;
    Single RbPlain, RbReinforced, Eb;
    Single Wsp_zak1, Wsp_zak2;
};

// The class at list position 1..5; position 5 is B30 of the older standard under either.
std::optional<ConcreteClass> concreteClass(Integer Nrbetonu, Integer Norma);
// How many classes the standard's list offers: five under 0, four under 1.
Integer concreteClassCount(Integer Norma);

}  // namespace morvo
