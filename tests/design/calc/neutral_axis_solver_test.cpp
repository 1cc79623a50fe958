#include "calc/neutral_axis_solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvo {
namespace {

constexpr double kPi = 3.1415926535;
constexpr double kDeg = kPi / 180;
constexpr double kG_per_kN = 1000 / 9.80665;

// Integral of d·(1, x, y) over the part of the plate where d = x·c + y·s − h > 0, by midpoints.
struct Integrals {
    double d = 0, xd = 0, yd = 0;
};

Integrals integrate(double a, double b, double c, double s, double h)
{
    constexpr int kCells = 800;
    const double dx = 2 * a / kCells, dy = 2 * b / kCells;
    Integrals sum;
    for (int i = 0; i < kCells; ++i) {
        const double x = -a + (i + 0.5) * dx;
        for (int j = 0; j < kCells; ++j) {
            const double y = -b + (j + 0.5) * dy;
            const double d = x * c + y * s - h;
            if (d <= 0) continue;
            sum.d += d * dx * dy;
            sum.xd += x * d * dx * dy;
            sum.yd += y * d * dx * dy;
        }
    }
    return sum;
}

TEST(StrefaSciskana, AgreesWithTheIntegralOverTheCompressedZone)
{
    struct Case {
        double alphaDeg, h;
        int type;
    };
    const double a = 60, b = 50;
    const Case cases[] = {{30, 50, 1}, {75, 20, 2}, {10, 20, 3}, {45, 0, 3}, {40, -60, 4}};
    for (const auto& [alphaDeg, h, type] : cases) {
        SCOPED_TRACE(alphaDeg);
        const double c = std::cos(alphaDeg * kDeg), s = std::sin(alphaDeg * kDeg);
        const auto zone = NeutralAxisSolver::Strefa_sciskana(a, b, c, s, h);
        const auto expected = integrate(a, b, c, s, h);
        const double dCorner = a * c + b * s - h;
        EXPECT_EQ(zone.type, type);
        EXPECT_NEAR(zone.Q * dCorner, expected.d, 1e-3 * expected.d);
        EXPECT_NEAR(zone.xR, expected.xd / expected.d, 0.05);
        EXPECT_NEAR(zone.yR, expected.yd / expected.d, 0.05);
    }
}

TEST(StrefaSciskana, AnAxisThroughTheCornerOppositeAlongTheWidthIsType4)
{
    // The axis through (−a, b): x_top = −a.
    const double a = 60, b = 50, c = std::cos(30 * kDeg), s = std::sin(30 * kDeg);
    const double h = -a * c + b * s;
    EXPECT_EQ(NeutralAxisSolver::Strefa_sciskana(a, b, c, s, h).type, 4);
}

NeutralAxisSolver::Input fourBoltPlate(double N_kN, double M1_kNm, double M2_kG_cm)
{
    NeutralAxisSolver::Input in;
    in.a = 60;
    in.b = 50;
    in.n = 7;
    in.N = N_kN * kG_per_kN;
    in.xN = M1_kNm * 100 * kG_per_kN / in.N;
    in.yN = M2_kG_cm / in.N;
    in.bolts = 4;
    const double xs[] = {0, 50, -50, 50, -50}, ys[] = {0, 40, 40, -40, -40};
    for (int i = 1; i <= 4; ++i) {
        in.x[i] = xs[i];
        in.y[i] = ys[i];
        in.As[i] = 3.53;
    }
    return in;
}

// Forces and moments of the concrete (integrated independently) and the bolts against the load.
void expectEquilibrium(const NeutralAxisSolver& solver, const NeutralAxisSolver::Input& in)
{
    const double c = std::cos(solver.alpha()), s = std::sin(solver.alpha());
    const auto concrete = integrate(in.a, in.b, c, s, solver.h());
    double Fz = solver.k() * concrete.d, Mx = solver.k() * concrete.xd, My = solver.k() * concrete.yd;
    for (int i = 1; i <= in.bolts; ++i) {
        const double d = in.x[i] * c + in.y[i] * s - solver.h();
        if (d >= 0) continue;
        const double force = in.n * solver.k() * d * in.As[i];
        Fz += force;
        Mx += force * in.x[i];
        My += force * in.y[i];
    }
    const double moment = in.N * std::hypot(in.xN, in.yN);
    EXPECT_NEAR(Fz, in.N, 0.01 * in.N);
    EXPECT_NEAR(Mx, in.N * in.xN, 0.02 * moment);
    EXPECT_NEAR(My, in.N * in.yN, 0.02 * moment);
}

TEST(NeutralAxisSolver, SolvesAnAxisThatLiesBelowTheEccentricityDirection)
{
    // β ≈ 11.3°, the balanced axis at about 9°: a step of the angle search leaves the range.
    const auto in = fourBoltPlate(200, 150, 30 * 100 * kG_per_kN);
    NeutralAxisSolver solver(in);
    EXPECT_NEAR(solver.startAlpha() / kDeg, 11.31, 0.01);
    ASSERT_TRUE(solver.solve());
    EXPECT_NEAR(solver.alpha() / kDeg, 9.0, 0.3);
    expectEquilibrium(solver, in);
    EXPECT_LT(solver.Sr_odl()[2], 0);  // the bolts at x = −50 are in tension
    EXPECT_LT(solver.Sr_odl()[4], 0);
    EXPECT_GT(solver.Sr_odl()[1], 0);
}

TEST(NeutralAxisSolver, SolvesAUniaxialCase)
{
    const auto in = fourBoltPlate(100, 120, 700);  // M2 replaced by the small moment
    NeutralAxisSolver solver(in);
    ASSERT_TRUE(solver.solve());
    expectEquilibrium(solver, in);
}

TEST(NeutralAxisSolver, SolvesWithoutBoltsInTensionWhenTheConcreteAloneBalances)
{
    auto in = fourBoltPlate(500, 110, 200 * 100 * kG_per_kN);
    in.bolts = 0;
    NeutralAxisSolver solver(in);
    ASSERT_TRUE(solver.solve());
    EXPECT_EQ(solver.S1(), 0);
    expectEquilibrium(solver, in);
}

TEST(NeutralAxisSolver, AnImpossibleCaseEndsWithoutASolution)
{
    // The load point lies beyond the plate and no bolt can take tension.
    auto in = fourBoltPlate(100, 100, 20 * 100 * kG_per_kN);
    in.bolts = 0;
    NeutralAxisSolver solver(in);
    EXPECT_FALSE(solver.solve());
}

TEST(NeutralAxisSolver, StartAngleAndStepByTheEccentricityDirection)
{
    struct Case {
        double betaDeg, alphaDeg, stepDeg;
    };
    const Case cases[] = {
        {60, 72, 6}, {45, 63, 9}, {11.31, 11.31, 15.738}, {7, 7, 5}, {3, 3, 1}, {0.5, 0.5, 0.1},
    };
    for (const auto& [betaDeg, alphaDeg, stepDeg] : cases) {
        SCOPED_TRACE(betaDeg);
        NeutralAxisSolver::Input in = fourBoltPlate(100, 100, 0);
        in.yN = in.xN * std::tan(betaDeg * kDeg);
        NeutralAxisSolver solver(in);
        EXPECT_NEAR(solver.startAlpha() / kDeg, alphaDeg, 1e-3);
        EXPECT_NEAR(solver.startAlphaStep() / kDeg, stepDeg, 1e-3);
    }
}

}  // namespace
}  // namespace morvo
