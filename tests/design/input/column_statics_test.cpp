/*
 * Tests how a single column load becomes the five base quantities N, M1, M2, Vx, Vy, and which
 * list text and input form each load direction and kind gets. For line loads, baseForces is
 * compared with a numerical integral of the load. For point forces and moments it is compared with
 * hand-worked values. loadListItem is checked under a locale guard so the number format is fixed.
 * loadForm is checked for its heading, its sketch number and which of its four captions are
 * non-empty.
 */
#include "input/column_statics.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvo {
namespace {

using Dir = LoadDirection;
using Kind = LoadKind;

// Resultant and moment about the base of p(z) = p1 + (p2 - p1)(z - h1)/(h2 - h1) on the column
// between h1 and h2, by the midpoint rule.
std::pair<double, double> integrate(double p1, double p2, double h1, double h2)
{
    // With 20000 steps the midpoint error on the quadratic p·z stays far below the 1e-4 tolerance
    // used by the test.
    constexpr int kSteps = 20000;
    const double dz = (h2 - h1) / kSteps;
    double force = 0, moment = 0;
    for (int i = 0; i < kSteps; ++i) {
        const double z = h1 + (i + 0.5) * dz;
        const double p = p1 + (p2 - p1) * (z - h1) / (h2 - h1);
        // dz is negative when h2 < h1, and taking its absolute value makes a load typed top-down
        // add up to the same resultant and moment as the same load typed bottom-up.
        force += p * std::fabs(dz);
        moment += p * z * std::fabs(dz);
    }
    return {force, moment};
}

TEST(ColumnStatics, LineLoadsMatchTheIntegralOfTheLoad)
{
    struct Case {
        const char* name;
        Single p1, p2, h1, h2;
    };
    // Worked example, growing triangle: p = 2z on 0..3 m gives a force of 9 and a moment of ∫2z²
    // dz = 18.
    const Case cases[] = {
        {"uniform", 2, 2, 1, 4},
        {"growing triangle", 0, 6, 0, 3},
        {"falling triangle", 6, 0, 0, 3},
        {"trapezoid", 2, 3, 1, 4},
        {"opposite signs", -4, 4, 0, 2},
        {"opposite, unequal", 3, -1, 0.5f, 2.5f},
        {"upper end below the lower", 2, 2, 4, 1},
        {"trapezoid typed downwards", 3, 2, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [force, moment] = integrate(c.p1, c.p2, c.h1, c.h2);
        for (const Dir dir : {Dir::PlaneZX, Dir::PlaneZY}) {
            const BaseForces f = baseForces({dir, Kind::Line, {c.p1, c.p2, c.h1, c.h2}});
            const bool zx = dir == Dir::PlaneZX;
            // Indices follow N, M1, M2, Vx, Vy. A load in plane ZX must land only in Vx and M1,
            // and one in plane ZY only in Vy and M2; every other entry stays zero.
            EXPECT_NEAR(f.value[zx ? 3 : 4], force, 1e-4);
            EXPECT_NEAR(f.value[zx ? 1 : 2], moment, 1e-4);
            EXPECT_EQ(f.value[0], 0);
            EXPECT_EQ(f.value[zx ? 2 : 1], 0);
            EXPECT_EQ(f.value[zx ? 4 : 3], 0);
        }
    }
}

TEST(ColumnStatics, ForcesAndMomentsAtTheBase)
{
    struct Case {
        ColumnLoad load;
        BaseForces expected;              // N, M1, M2, Vx, Vy
    };
    // A vertical force takes its moments from the third and fourth fields divided by 1000. For
    // example, 100 × 50 / 1000 = 5 for M1, and -20 × -250 / 1000 = 5 for M2. A horizontal force
    // multiplies by the third field directly: 10 × 3 = 30.
    const Case cases[] = {
        {{Dir::Vertical, Kind::Force, {100, 0, 50, 0}}, {{100, 5, 0, 0, 0}}},
        {{Dir::Vertical, Kind::Force, {-20, 0, 100, -250}}, {{-20, -2, 5, 0, 0}}},
        // a vertical load is a force whatever kind it carries
        {{Dir::Vertical, Kind::Moment, {80, 0, 0, 25}}, {{80, 0, 2, 0, 0}}},
        {{Dir::PlaneZX, Kind::Force, {10, 0, 3, 0}}, {{0, 30, 0, 10, 0}}},
        {{Dir::PlaneZX, Kind::Moment, {12.5f, 0, 0, 0}}, {{0, 12.5f, 0, 0, 0}}},
        {{Dir::PlaneZY, Kind::Force, {-4, 0, 2.5f, 0}}, {{0, 0, -10, 0, -4}}},
        {{Dir::PlaneZY, Kind::Moment, {-7, 0, 0, 0}}, {{0, 0, -7, 0, 0}}},
    };
    for (const auto& c : cases) {
        const BaseForces f = baseForces(c.load);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(f.value[i], c.expected.value[i]) << i;
    }
}

TEST(ColumnStatics, ListTexts)
{
    // Pins the number format so the expected texts hold. These texts show a space as thousands
    // separator ("1 500.0"), "- " before negative values, and a leading space before positive
    // ones.
    test::FormatLocaleGuard locale{test::pointLocale()};
    struct Case {
        ColumnLoad load;
        const char* text;
    };
    // Setting p2 = 2.004 next to p1 = 2 still counts as uniform, while 2.006 gives the trapezoidal
    // text with p2 shown as 2.01.
    const Case cases[] = {
        {{Dir::Vertical, Kind::Force, {100, 0, 50, 0}}, "Siła pionowa  100.0 kN"},
        {{Dir::PlaneZX, Kind::Force, {12.25f, 0, 3, 0}}, "Siła pozioma Hx  12.25 kN"},
        {{Dir::PlaneZY, Kind::Force, {1500, 0, 3, 0}}, "Siła pozioma Hy 1 500.0 kN"},
        {{Dir::PlaneZX, Kind::Moment, {8, 0, 0, 0}}, "Moment Mxz  8.0 kNm"},
        {{Dir::PlaneZY, Kind::Moment, {-8, 0, 0, 0}}, "Moment Myz - 8.0 kNm"},
        {{Dir::PlaneZX, Kind::Line, {2, 2, 1, 4}}, "Obciązenie równomierne px 2.0 kN/m, h = 1.0 / 4.0 m"},
        {{Dir::PlaneZY, Kind::Line, {2, 2.004f, 1, 4}}, "Obciązenie równomierne py 2.0 kN/m, h = 1.0 / 4.0 m"},
        {{Dir::PlaneZY, Kind::Line, {2, 2.006f, 1, 4}},
         "Obciążenie trapezowe py  2.0 /  2.01 kN/m, h = 1.0 / 4.0 m"},
        {{Dir::PlaneZX, Kind::Line, {2, 3, 4, 1}}, "Obciążenie trapezowe px  2.0 /  3.0 kN/m, h = 4.0 / 1.0 m"},
        {{Dir::PlaneZY, Kind::Line, {-4, 4, 0, 2}}, "Obciążenie trapezowe py - 4.0 /  4.0 kN/m, h = 0.0 / 2.0 m"},
    };
    for (const auto& c : cases) EXPECT_EQ(loadListItem(c.load), c.text);
}

TEST(ColumnStatics, FieldsAndSketchByDirectionAndKind)
{
    struct Case {
        Dir dir;
        Kind kind;
        const char* heading;
        // offered[i] is true exactly when caption i is non-empty, so it records which of the four
        // input fields the form offers.
        std::array<bool, 4> offered;
        int sketch;
    };
    // A vertical load gets the same form for Kind::Line as for Kind::Force, whereas each plane has
    // a separate sketch for each kind.
    const Case cases[] = {
        {Dir::Vertical, Kind::Force, "Obciążenie siłą pionową", {true, false, true, true}, 1},
        {Dir::Vertical, Kind::Line, "Obciążenie siłą pionową", {true, false, true, true}, 1},
        {Dir::PlaneZX, Kind::Force, "Obciążenie w płaszczyżnie XZ", {true, false, true, false}, 4},
        {Dir::PlaneZX, Kind::Line, "Obciążenie w płaszczyżnie XZ", {true, true, true, true}, 6},
        {Dir::PlaneZX, Kind::Moment, "Obciążenie w płaszczyżnie XZ", {true, false, false, false}, 2},
        {Dir::PlaneZY, Kind::Force, "Obciążenie w płaszczyżnie YZ", {true, false, true, false}, 5},
        {Dir::PlaneZY, Kind::Line, "Obciążenie w płaszczyżnie YZ", {true, true, true, true}, 7},
        {Dir::PlaneZY, Kind::Moment, "Obciążenie w płaszczyżnie YZ", {true, false, false, false}, 3},
    };
    for (const auto& c : cases) {
        const LoadForm form = loadForm(c.dir, c.kind);
        EXPECT_STREQ(form.heading, c.heading);
        EXPECT_EQ(form.sketch, c.sketch);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(*form.captions[i] != '\0', c.offered[i]) << c.sketch << " " << i;
    }
    EXPECT_STREQ(loadForm(Dir::PlaneZY, Kind::Line).captions[1], "Obciążenie p2y [kN/m]");
    EXPECT_STREQ(loadForm(Dir::Vertical, Kind::Force).captions[3], "Mimośród ey w płaszczyżnie YZ [mm]");
}

}  // namespace
}  // namespace morvo
