#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <string>

namespace morvo {

// Loads along a steel column and what each gives at the base. Heights are in metres up from the
// base plate, eccentricities in millimetres.
enum class LoadDirection : Integer { Vertical = 0, PlaneZX = 1, PlaneZY = 2 };
enum class LoadKind : Integer { Force = 0, Line = 1, Moment = 2 };

struct ColumnLoad {
    LoadDirection direction = LoadDirection::Vertical;
    LoadKind kind = LoadKind::Force;
    // The four values as the statics list keeps them: P, H, p1 or M; p2; ex, h or h1; ey or h2.
    std::array<Single, 4> values{};
};

// The five forces at the base: N [kN], M1 and M2 [kNm], Vx and Vy [kN].
struct BaseForces {
    std::array<Single, 5> value{};   // N, M1, M2, Vx, Vy
};

// A vertical load is always a concentrated force, whatever kind was chosen.
BaseForces baseForces(const ColumnLoad& load);

// A line load whose intensities differ by at most 0.005 kN/m counts as uniform.
bool uniformLineLoad(Single p1, Single p2);

// The text of the load in the list of loads; a line load with both intensities and heights.
std::string loadListItem(const ColumnLoad& load);

// What the details dialog asks for a load: its heading, the captions of the four value fields
// (empty for a field not offered) and the number of its sketch.
struct LoadForm {
    const char* heading;
    std::array<const char*, 4> captions;
    int sketch;
};
LoadForm loadForm(LoadDirection direction, LoadKind kind);

}  // namespace morvo
