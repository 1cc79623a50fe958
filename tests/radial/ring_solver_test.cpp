#include "radial/ring_solver.h"

#include "calc/design_values.h"

#include "ring_integration.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace morvo {
namespace {

using test::IntegratedRing;


struct RingCase {
    IntegratedRing ring;
    double N, e;
};

RingSection sectionOf(const IntegratedRing& r) { return RingSection(r.Rz, r.Rw, r.R, r.bolts, r.As, r.n_Eb); }

// Rings of every bolt count 1..50 with loads from just above the kern to far beyond the ring.
std::vector<RingCase> seededCases(int count)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<RingCase> cases;
    for (int c = 0; c < count; ++c) {
        IntegratedRing r{};
        r.Rz = 20 + 280 * unit(random);
        r.Rw = c % 7 == 0 ? 0.0 : r.Rz * 0.95 * unit(random);
        r.R = r.Rw + (r.Rz - r.Rw) * unit(random);
        r.bolts = 1 + c % 50;
        r.As = kBoltSizes[random() % kBoltSizes.size()].coreArea;
        r.n_Eb = 5 + 10 * unit(random);
        const double kern = sectionOf(r).R_rdzenia();
        // e/kern from 1 + 1e-9 up to 1e4, evenly in its logarithm.
        const double e = kern * (1 + 1e-9 + std::pow(10.0, -8 + 12 * unit(random)));
        cases.push_back({r, 1e3 + 1e6 * unit(random), e});
    }
    return cases;
}

TEST(RingSection, SectionValuesMatchTheIntegratedRing)
{
    const IntegratedRing r{120, 45, 100, 8, 3.53, 6.6};
    const RingSection ring = sectionOf(r);
    EXPECT_NEAR(ring.A0(), r.area(), 1e-9 * r.area());
    EXPECT_NEAR(ring.W0(), r.inertia() / r.Rz, 1e-9 * ring.W0());
    EXPECT_NEAR(ring.R_rdzenia(), ring.W0() / ring.A0(), 1e-12 * ring.R_rdzenia());
}

TEST(RingSolver, EveryCrackedCaseReachesTheIntegratedEquilibrium)
{
    int worstEvaluations = 0;
    for (const RingCase& c : seededCases(3000)) {
        const RingSection ring = sectionOf(c.ring);
        const auto solution = findRingNeutralAxis(ring, c.N, c.e);
        ASSERT_TRUE(solution) << "Rz " << c.ring.Rz << " Rw " << c.ring.Rw << " R " << c.ring.R
                              << " n " << c.ring.bolts << " e " << c.e;
        const double d = solution->state.d, k = solution->state.k;
        EXPECT_GT(k, 0);
        EXPECT_GT(d, -c.ring.Rz);
        EXPECT_LT(d, c.ring.Rz);
        const auto integrated = c.ring.resultant(d, k);
        EXPECT_NEAR(integrated.force, c.N, 1e-6 * c.N) << "n " << c.ring.bolts << " e " << c.e;
        EXPECT_NEAR(integrated.moment, c.N * c.e, 1e-6 * c.N * c.e) << "n " << c.ring.bolts << " e " << c.e;
        worstEvaluations = std::max(worstEvaluations, solution->evaluations);
    }
    EXPECT_LE(worstEvaluations, kMaxRingEvaluations);
}

// Where the integrated ring shows an equilibrium exists (its eccentricity runs from the kern
// radius up past the load's as the compressed zone shrinks), the solver finds one.
TEST(RingSolver, FindsAnEquilibriumWhereverTheIntegratedRingHasOne)
{
    for (const RingCase& c : seededCases(200)) {
        const IntegratedRing& r = c.ring;
        bool reached = false;
        for (int step = 1; step < 400 && !reached; ++step) {
            const double d = r.Rz * std::cos(std::numbers::pi * step / 400);
            const auto at = r.resultant(d, 1);
            reached = at.force > 0 && at.moment / at.force >= c.e;
        }
        if (reached) {
            EXPECT_TRUE(findRingNeutralAxis(sectionOf(r), c.N, c.e)) << "n " << r.bolts;
        }
    }
}

TEST(RingSolver, BoltsWithoutTensionCarryNothing)
{
    // Just above the kern the neutral axis lies beyond the bolt circle: no bolt in tension.
    const IntegratedRing r{100, 60, 80, 12, 5.61, 6.5};
    const RingSection ring = sectionOf(r);
    const auto solution = findRingNeutralAxis(ring, 5e4, ring.R_rdzenia() * 1.01);
    ASSERT_TRUE(solution);
    EXPECT_LT(solution->state.d, -r.R);
    EXPECT_EQ(solution->state.S1, 0);
    EXPECT_EQ(solution->state.T, 0);
    const auto integrated = r.resultant(solution->state.d, solution->state.k);
    EXPECT_NEAR(integrated.force, 5e4, 1e-6 * 5e4);
}

TEST(RingSolver, SumsOfFourBoltsAndOfOne)
{
    // With the axis beyond the bolt circle all four bolts are in tension: the bolts at ±90°
    // once each and the opposite bolt once.
    const double alpha = 0.3, d = 100 * std::cos(alpha), R = 50;
    const auto four = Rownowaga_pierscienia(RingSection(100, 20, R, 4, 3.53, 6), alpha, 1e4, 200);
    EXPECT_NEAR(four.S1, (R + d) + 2 * d + (d - R), 1e-9);
    EXPECT_NEAR(four.S2, (R + d) * (R + d) + 2 * d * d + (d - R) * (d - R), 1e-9);
    const auto one = Rownowaga_pierscienia(RingSection(100, 20, R, 1, 3.53, 6), alpha, 1e4, 200);
    EXPECT_NEAR(one.S1, R + d, 1e-12);
    EXPECT_NEAR(one.S2, (R + d) * (R + d), 1e-9);
}

TEST(RingSolver, NoEquilibriumWhenTheBoltsCannotTakeTension)
{
    // Without bolt stiffness the concrete alone cannot hold a load beyond the ring's edge.
    const RingSection ring(100, 50, 80, 8, 3.53, 0);
    EXPECT_FALSE(findRingNeutralAxis(ring, 1e4, 150));
    EXPECT_TRUE(findRingNeutralAxis(ring, 1e4, 80));
    // Within the kern there is nothing to crack.
    EXPECT_FALSE(findRingNeutralAxis(ring, 1e4, ring.R_rdzenia() * 0.5));
}

}  // namespace
}  // namespace morvo
