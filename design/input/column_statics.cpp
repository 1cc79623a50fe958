/*
 * Turns one column load into the five forces at the base, and into the texts the load list and
 * details dialog show. baseForces reads the four values according to the meaning they have for the
 * load's direction and kind. It fills only the components of that load's plane, or N and the two
 * moments for a vertical load, and leaves the rest zero. loadListItem and loadForm choose their
 * captions by the same direction and kind.
 */
#include "input/column_statics.h"

#include "format/number_format.h"

#include <cmath>

namespace morvo {

namespace {

// This unscoped enum indexes BaseForces::value, in the order N, M1, M2, Vx, Vy.
enum Total { N, M1, M2, Vx, Vy };

std::string amount(Single value) { return formatNumber(value, "### ##0.0#"); }

// Resultant and moment about the base of a load changing linearly from p1 at h1 to p2 at h2,
// either height the lower: the integrals of p(z) and of p(z) z over the length.
std::pair<Single, Single> lineLoadAtBase(Single p1, Single p2, Single h1, Single h2)
{
    const Single length = std::fabs(h2 - h1);
    const Single resultant = (p1 + p2) * 0.5f * length;
    // Example: a uniform load of 2 kN/m from 0 to 3 m gives a resultant of 6. The moment is 3/6 ·
    // (2·3 + 2·6) = 9, which equals 6 · 1.5.
    const Single moment = length / 6 * (p1 * (2 * h1 + h2) + p2 * (h1 + 2 * h2));
    return {resultant, moment};
}

}  // namespace

BaseForces baseForces(const ColumnLoad& load)
{
    BaseForces f;
    const auto& v = load.values;
    if (load.direction == LoadDirection::Vertical) {
        f.value[N] = v[0];
        // Eccentricities are in mm, so they are divided by 1000 to give kNm. For example, 500 kN
        // at ex = 100 mm gives M1 = 50.
        f.value[M1] = v[0] * v[2] / 1000;
        f.value[M2] = v[0] * v[3] / 1000;
        return f;
    }
    const bool zx = load.direction == LoadDirection::PlaneZX;
    // The references pick the plane's pair: ZX writes M1 and Vx, and ZY writes M2 and Vy.
    Single& moment = f.value[zx ? M1 : M2];
    Single& shear = f.value[zx ? Vx : Vy];
    switch (load.kind) {
    case LoadKind::Force:
        // Example: Hx = 10 kN at h = 2 m gives a moment of 20 kNm and a shear of 10 kN.
        moment = v[0] * v[2];
        shear = v[0];
        break;
    case LoadKind::Line: {
        const auto [resultant, atBase] = lineLoadAtBase(v[0], v[1], v[2], v[3]);
        moment = atBase;
        shear = resultant;
        break;
    }
    // A moment load adds no shear.
    case LoadKind::Moment: moment = v[0]; break;
    }
    return f;
}

bool uniformLineLoad(Single p1, Single p2)
{
    return std::fabs(p1 - p2) <= 0.005f;
}

std::string loadListItem(const ColumnLoad& load)
{
    const auto& v = load.values;
    if (load.direction == LoadDirection::Vertical) return "Siła pionowa " + amount(v[0]) + " kN";
    const bool zx = load.direction == LoadDirection::PlaneZX;
    switch (load.kind) {
    case LoadKind::Force: return std::string(zx ? "Siła pozioma Hx " : "Siła pozioma Hy ") + amount(v[0]) + " kN";
    case LoadKind::Moment: return std::string(zx ? "Moment Mxz " : "Moment Myz ") + amount(v[0]) + " kNm";
    case LoadKind::Line: break;
    }
    const std::string heights = ", h =" + amount(v[2]) + " /" + amount(v[3]) + " m";
    // A load counted as uniform shows only p1.
    if (uniformLineLoad(v[0], v[1]))
        return std::string(zx ? "Obciązenie równomierne px" : "Obciązenie równomierne py") + amount(v[0]) + " kN/m" +
               heights;
    return std::string(zx ? "Obciążenie trapezowe px " : "Obciążenie trapezowe py ") + amount(v[0]) + " / " +
           amount(v[1]) + " kN/m" + heights;
}

LoadForm loadForm(LoadDirection direction, LoadKind kind)
{
    if (direction == LoadDirection::Vertical)
        return {"Obciążenie siłą pionową",
                {"Siła P [kN]", "", "Mimośród ex w płaszczyżnie XZ [mm]", "Mimośród ey w płaszczyżnie YZ [mm]"},
                1};
    const bool zx = direction == LoadDirection::PlaneZX;
    const char* heading = zx ? "Obciążenie w płaszczyżnie XZ" : "Obciążenie w płaszczyżnie YZ";
    switch (kind) {
    case LoadKind::Force:
        // The sketch numbers are 1 for vertical, 2 and 3 for a moment, 4 and 5 for a force, and 6
        // and 7 for a line load, each pair being XZ then YZ.
        return {heading, {zx ? "Siła Hx [kN]" : "Siła Hy [kN]", "", "Wysokość przyłożenia h [m]", ""}, zx ? 4 : 5};
    case LoadKind::Line:
        return {heading,
                {zx ? "Obciążenie p1x [kN/m]" : "Obciążenie p1y [kN/m]",
                 zx ? "Obciążenie p2x [kN/m]" : "Obciążenie p2y [kN/m]", "Wysokość przyłożenia h1 [m]",
                 "Wysokość przyłożenia h2 [m]"},
                zx ? 6 : 7};
    case LoadKind::Moment: break;
    }
    return {heading, {zx ? "Moment Mxz [kNm]" : "Moment Myz [kNm]", "", "", ""}, zx ? 2 : 3};
}

}  // namespace morvo
