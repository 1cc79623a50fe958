/*
 * Tests the neutral-axis solver for a rectangular base plate under an axial force and two moments.
 * It first checks the compressed-zone helper against a numerical integral of the linear stress
 * over the plate. It then solves hand-built four-bolt plates and thousands of generated ones. The
 * imbalance helper rebuilds the concrete resultant from the solved alpha, h and k and adds the
 * bolt forces. It then compares the sum with N acting at (xN, yN). The tests read the solver's
 * results only after solve() returns true.
 */
#include "calc/neutral_axis_solver.h"
#include "design/calc/plate_integration.h"
#include "support/plate_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace morvo {
namespace {

const double kPi = std::acos(-1.0);
const double kDeg = kPi / 180;
// Converts kN into the force unit of in.N: 200 kN becomes about 20394.
constexpr double kG_per_kN = 1000 / 9.80665;

// The concrete and the bolts against the load: force relative to N, moments relative to N·e.
struct Imbalance {
    double force = 0, moment = 0;
};

// d is the signed distance of a bolt from the neutral axis. The concrete is compressed where d >
// 0, so only bolts with d < 0 carry a force. That force, n·k·d·As, is negative. Bolts are indexed
// from 1, matching fourBoltPlate.
Imbalance imbalance(const NeutralAxisSolver& solver, const NeutralAxisSolver::Input& in)
{
    const test::Resultant concrete = test::concreteResultant(in.a, in.b, solver.alpha(), solver.h(), solver.k());
    double F = concrete.F, Mx = concrete.Mx, My = concrete.My;
    const double c = std::cos(solver.alpha()), s = std::sin(solver.alpha());
    for (int i = 1; i <= in.bolts; ++i) {
        const double d = in.x[i] * c + in.y[i] * s - solver.h();
        // Bolts on the compressed side are left out here; the concrete integral covers that side.
        if (d >= 0) continue;
        const double force = in.n * solver.k() * d * in.As[i];
        F += force;
        Mx += force * in.x[i];
        My += force * in.y[i];
    }
    // For fourBoltPlate(200, 150, 30), xN = 75 and yN = 15 cm, so the moment scale is N·76.5.
    const double moment = in.N * std::hypot(in.xN, in.yN);
    // The moment error is the larger of the two axes, so a good Mx cannot hide a bad My.
    return {std::fabs(F - in.N) / in.N,
            std::max(std::fabs(Mx - in.N * in.xN), std::fabs(My - in.N * in.yN)) / moment};
}

void expectEquilibrium(const NeutralAxisSolver& solver, const NeutralAxisSolver::Input& in)
{
    const Imbalance off = imbalance(solver, in);
    EXPECT_LT(off.force, 1e-6);
    EXPECT_LT(off.moment, 1e-6);
}

TEST(StrefaSciskana, AgreesWithTheIntegralOverTheCompressedZone)
{
    struct Case {
        double alphaDeg, h;
        int type;
    };
    const double a = 60, b = 50;
    // The cases include h = 0 through the centre and a negative h. They also include α = 0° and
    // 90°, where sin or cos vanishes and the integral takes its special branches.
    const Case cases[] = {{30, 50, 1}, {75, 20, 2}, {10, 20, 3}, {45, 0, 3}, {40, -60, 4}, {0, 20, 3}, {90, 20, 2}};
    for (const auto& [alphaDeg, h, type] : cases) {
        SCOPED_TRACE(alphaDeg);
        const double c = std::cos(alphaDeg * kDeg), s = std::sin(alphaDeg * kDeg);
        const auto zone = NeutralAxisSolver::Strefa_sciskana(a, b, c, s, h);
        const test::Resultant expected = test::concreteResultant(a, b, alphaDeg * kDeg, h, 1);
        // This is the stress at the corner (a, b) per unit k. For α = 30° and h = 50 it is 51.96 +
        // 25 − 50 = 26.96, so Q is the zone force per unit of corner stress.
        const double dCorner = a * c + b * s - h;
        EXPECT_EQ(zone.type, type);
        EXPECT_NEAR(zone.Q * dCorner, expected.F, 1e-9 * expected.F);
        EXPECT_NEAR(zone.xR, expected.Mx / expected.F, 1e-9 * a);
        EXPECT_NEAR(zone.yR, expected.My / expected.F, 1e-9 * a);
    }
}

TEST(StrefaSciskana, AnAxisThroughTheCornerOppositeAlongTheWidthIsType4)
{
    // The axis through (−a, b): x_top = −a.
    const double a = 60, b = 50, c = std::cos(30 * kDeg), s = std::sin(30 * kDeg);
    // Here h = −51.96 + 25 = −26.96, the boundary case between zone types.
    const double h = -a * c + b * s;
    EXPECT_EQ(NeutralAxisSolver::Strefa_sciskana(a, b, c, s, h).type, 4);
}

// A 1200 x 1000 mm plate, four bolts M24 at x = ±500, y = ±400 mm, n = 7.
NeutralAxisSolver::Input fourBoltPlate(double N_kN, double M1_kNm, double M2_kNm)
{
    NeutralAxisSolver::Input in;
    in.a = 60;
    in.b = 50;
    in.n = 7;
    in.N = N_kN * kG_per_kN;
    // Moment in kNm times 100 over force in kN gives the eccentricity in cm: 150·100/200 = 75 cm,
    // beyond a = 60.
    in.xN = M1_kNm * 100 / N_kN;
    in.yN = M2_kNm * 100 / N_kN;
    in.bolts = 4;
    // Index 0 is a placeholder, because bolts are counted from 1.
    const double xs[] = {0, 50, -50, 50, -50}, ys[] = {0, 40, 40, -40, -40};
    for (int i = 1; i <= 4; ++i) {
        in.x[i] = xs[i];
        in.y[i] = ys[i];
        in.As[i] = 3.53;
    }
    return in;
}

TEST(NeutralAxisSolver, SolvesTheAxisThatLiesBelowTheEccentricityDirection)
{
    // β ≈ 11.3°; the balanced axis lies at about 9°.
    const auto in = fourBoltPlate(200, 150, 30);
    NeutralAxisSolver solver(in);
    ASSERT_TRUE(solver.solve());
    expectEquilibrium(solver, in);
    EXPECT_NEAR(solver.alpha() / kDeg, 9.0, 0.3);
    EXPECT_EQ(solver.zone().type, 3);
    // Sr_odl holds each bolt's signed distance from the axis, so a negative value marks a bolt in
    // tension.
    EXPECT_LT(solver.Sr_odl()[2], 0);  // the bolts at x = −500 mm are in tension
    EXPECT_LT(solver.Sr_odl()[4], 0);
    EXPECT_GT(solver.Sr_odl()[1], 0);
    EXPECT_GT(solver.Sr_odl()[3], 0);
    // S1 sums As·d over the bolts in tension.
    EXPECT_DOUBLE_EQ(solver.S1(), 3.53 * (solver.Sr_odl()[2] + solver.Sr_odl()[4]));
}

TEST(NeutralAxisSolver, SolvesACaseOfEachZoneType)
{
    struct Case {
        double N, M1, M2;
        int type;
    };
    // One load per zone type. With both moments positive, the compressed corner is (+a, +b) in
    // every case.
    const Case cases[] = {{100, 60, 50, 1}, {200, 30, 150, 2}, {200, 150, 30, 3}, {1000, 150, 130, 4}};
    for (const auto& [N, M1, M2, type] : cases) {
        SCOPED_TRACE(type);
        const auto in = fourBoltPlate(N, M1, M2);
        NeutralAxisSolver solver(in);
        ASSERT_TRUE(solver.solve());
        expectEquilibrium(solver, in);
        EXPECT_EQ(solver.zone().type, type);
        EXPECT_EQ(solver.cornerX(), 1);
        EXPECT_EQ(solver.cornerY(), 1);
    }
}

TEST(NeutralAxisSolver, SolvesWithoutBoltsInTensionWhenTheConcreteAloneBalances)
{
    // The load point (22, 40) cm lies inside the plate, so the concrete alone can balance it. With
    // no bolts, S1 stays 0.
    auto in = fourBoltPlate(500, 110, 200);
    in.bolts = 0;
    NeutralAxisSolver solver(in);
    ASSERT_TRUE(solver.solve());
    EXPECT_EQ(solver.S1(), 0);
    expectEquilibrium(solver, in);
}

TEST(NeutralAxisSolver, AnOffSymmetryAxisOutsideTheQuarterOfTheMoments)
{
    // Both moments positive (β ≈ 5°), but the one bolt, near the corner (a, −b), turns the axis
    // below 0°: the compressed corner is (a, −b), where the triangle of the zone lies.
    NeutralAxisSolver::Input in = fourBoltPlate(100, 200, 17.5);
    // Only bolt 1 is used. The load point (200, 17.5) cm lies far outside the plate.
    in.bolts = 1;
    in.x[1] = 50;
    in.y[1] = -45;
    NeutralAxisSolver solver(in);
    ASSERT_TRUE(solver.solve());
    expectEquilibrium(solver, in);
    EXPECT_NEAR(solver.alpha() / kDeg, -8.3, 0.3);
    EXPECT_EQ(solver.cornerX(), 1);
    EXPECT_EQ(solver.cornerY(), -1);
    EXPECT_EQ(solver.zone().type, 1);
    EXPECT_LT(solver.Sr_odl()[1], 0);
}

TEST(NeutralAxisSolver, LoadsWithoutAnEquilibriumHaveNoSolution)
{
    // No bolt, or bolts only on the corner towards the load, and the load point beyond the plate.
    auto noBolts = fourBoltPlate(100, 100, 20);
    noBolts.bolts = 0;
    auto cornerBolt = fourBoltPlate(100, 80, 60);
    cornerBolt.bolts = 1;
    cornerBolt.x[1] = 60;
    cornerBolt.y[1] = 50;
    for (const auto& in : {noBolts, cornerBolt}) {
        NeutralAxisSolver solver(in);
        EXPECT_FALSE(solver.solve());
    }
}

TEST(NeutralAxisSolver, EveryGeneratedCaseOutsideTheCoreIsInEquilibrium)
{
    // A fixed seed makes the 2500 draws the same on every run.
    test::PlateDesigns designs(20261212);
    int solved = 0, outsideQuarter = 0;
    double worstForce = 0, worstMoment = 0;
    for (int n = 0; n < 2500; ++n) {
        const auto in = designs.next();
        // Cases inside the core are skipped.
        if (test::insideCore(in)) continue;
        NeutralAxisSolver solver(in);
        ASSERT_TRUE(solver.solve()) << "case " << n;
        const Imbalance off = imbalance(solver, in);
        worstForce = std::max(worstForce, off.force);
        worstMoment = std::max(worstMoment, off.moment);
        ++solved;
        // The load point's quarter counts xN = 0 or yN = 0 as positive. A case lies outside the
        // quarter when the compressed corner's signs differ from it.
        const bool loadQuarter = solver.cornerX() == (in.xN >= 0 ? 1 : -1) && solver.cornerY() == (in.yN >= 0 ? 1 : -1);
        if (!loadQuarter) ++outsideQuarter;
    }
    EXPECT_LT(worstForce, 1e-6);
    EXPECT_LT(worstMoment, 1e-6);
    // More than 2000 of the 2500 draws must fall outside the core, so the check covers enough
    // cases.
    EXPECT_GT(solved, 2000);
    EXPECT_GT(outsideQuarter, 0);  // axes outside the quarter of the load point are covered
}

}  // namespace
}  // namespace morvo
