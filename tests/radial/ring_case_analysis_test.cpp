#include "radial/ring_case_analysis.h"

#include "ring_integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace morvo {
namespace {

// A 600/300 mm ring with eight 24 mm bolts of 18G2AV on a 450 mm circle, n = 7.
class RingCaseAnalysisTest : public ::testing::Test {
protected:
    RingCaseAnalysisTest() { setRing(60, 30, 45); }

    void setRing(double Rz, double Rw, double R)
    {
        k.Rz_cm = Rz;
        k.Rw_cm = Rw;
        k.R_srub_cm = R;
        k.Liczba_srub = 8;
        k.As_sruby = 3.53;
        k.n_Eb = 7;
        k.Stal_ft = 365.5f;
        k.Stal_fv = 252;
        ring = RingSection(Rz, Rw, R, 8, 3.53, 7);
        k.R_rdzenia = ring.R_rdzenia();
        for (int line = 46; line <= 52; ++line) k.Teksty[line] = "T" + std::to_string(line);
        k.Sruby_ok = true;
    }

    // Analyses the load as case c [kN, kNm, kN].
    void analyse(int c, Single N, Single M, Single V)
    {
        k.setLoad(c, N, M, V);
        k.Nr_przyp = static_cast<Integer>(c);
        ASSERT_TRUE(RingCaseAnalysis(k, ring).Oblicz_przypadek());
    }

    MorvoKOK k;
    RingSection ring{60, 30, 45, 8, 3.53, 7};
};

// The shear that makes τ equal to fv on the eight bolts [kN]: 252 MPa × 8 × 3.53 cm².
constexpr Single kFullShear = 252 * 8 * 3.53f / 10;

struct HorizontalCase {
    const char* name;
    Integer mode;      // 0 all bolts, 1 compression-zone bolts
    Single N, M, V;
    const char* line;
    bool boltsOk;
};

class HorizontalForce : public RingCaseAnalysisTest, public ::testing::WithParamInterface<HorizontalCase> {};

TEST_P(HorizontalForce, ChoosesItsLine)
{
    const HorizontalCase& h = GetParam();
    k.Tryb_sru = h.mode;
    analyse(1, h.N, h.M, h.V);
    EXPECT_EQ(k.Linie_V[1], h.line);
    EXPECT_EQ(k.Sruby_ok, h.boltsOk);
}

INSTANTIATE_TEST_SUITE_P(
    RingCaseAnalysis, HorizontalForce,
    ::testing::Values(
        HorizontalCase{"NoShear", 0, 100, 0, 0, "", true},
        HorizontalCase{"CarriedByFriction", 0, 100, 0, 29.9f, "T46", true},
        HorizontalCase{"ThreeTenthsOfNGoesToTheBolts", 0, 100, 0, 30, "T50", true},
        HorizontalCase{"NegativeShearLikePositive", 0, 100, 0, -30, "T50", true},
        // Within the kern no bolt is in tension: the ratio is (τ / fv)² alone.
        // A ratio of 1 is exceeded by 0.0 %: the check fails in either mode.
        HorizontalCase{"RatioOneExactly", 0, 1000, 0, kFullShear, "T510.0%", false},
        HorizontalCase{"AllBoltsExceeded", 0, 1000, 0, 1.1f * kFullShear, "T52", false},
        // Within the kern every bolt lies in the compressed zone.
        HorizontalCase{"CompressedZoneWithinTheKern", 1, 1000, 0, 0.9f * kFullShear, "T47", true},
        HorizontalCase{"CompressedZoneFivePercent", 1, 1000, 0, 1.05f * kFullShear, "T485.0%", false},
        HorizontalCase{"CompressedZoneExceeded", 1, 1000, 0, 1.2f * kFullShear, "T49", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside the kern with V carried by all bolts: bolt 1, worked by the integrated section,
// carries 295.45 MPa, so the tension term (295.45 / 365.5)² = 0.653 takes an interaction whose
// shear term alone is 0.372 to 1.025.
TEST_F(RingCaseAnalysisTest, TheTensionTermDecidesTheShearInteraction)
{
    const test::IntegratedRing integrated{60, 30, 45, 8, 3.53, 7};
    const auto axis = integrated.equilibrium(200 * kKgPerKn, 200);
    const double boltStress = axis.k * 7 * (45 + axis.d) / kKgCm2PerMpa;
    ASSERT_NEAR(boltStress, 295.45, 0.05);
    const double tension = std::pow(boltStress / 365.5, 2);
    const Single V = static_cast<Single>(std::sqrt(1.025 - tension) * kFullShear);
    k.Tryb_sru = 0;
    analyse(1, 200, 400, V);
    EXPECT_NEAR(k.Sig_s[1] / kKgCm2PerMpa, boltStress, 1e-5 * boltStress);
    EXPECT_NEAR(k.Os_a[1], axis.d, 1e-5 * k.Rz_cm);
    EXPECT_EQ(k.Linie_V[1], "T512.5%");
    EXPECT_FALSE(k.Sruby_ok);
}

TEST_F(RingCaseAnalysisTest, NoBoltInTheCompressedZoneCarriesNoShear)
{
    // Bolts near the centre of a full plate under a large moment: all eight in tension.
    setRing(60, 0, 10);
    k.Tryb_sru = 1;
    analyse(1, 50, 200, 40);
    for (int i = 1; i <= 8; ++i) EXPECT_GT(k.Sig_i[i], 0) << i;
    EXPECT_EQ(k.Linie_V[1], "T49");
    EXPECT_FALSE(k.Sruby_ok);
}

TEST_F(RingCaseAnalysisTest, ACaseWithinTheKernKeepsNoStressesOfAnEarlierCase)
{
    k.Tryb_sru = 0;
    analyse(1, 200, 600, 0);
    ASSERT_GT(k.Sig_s[1] / kKgCm2PerMpa, k.Stal_ft);
    ASSERT_GT(k.Max_sigs, 0);
    const Single maxBolt = k.Max_sigs;

    analyse(2, 1000, 0, 0.5f * kFullShear);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(k.Sig_sruby[2][i], 0) << i;
        EXPECT_EQ(k.Sig_i[i], 0) << i;
    }
    EXPECT_EQ(k.Sig_s[2], 0);
    EXPECT_EQ(k.Os_a[2], 0);
    EXPECT_EQ(k.Linie_V[2], "T50");
    EXPECT_EQ(k.Max_sigs, maxBolt);
}

TEST_F(RingCaseAnalysisTest, TheKernRadiusIsOneThresholdAndTheStressIsContinuousAcrossIt)
{
    const Single N = 1000;
    const double kern = k.R_rdzenia;
    const Single atKern = static_cast<Single>(kern / 100 * N);  // M [kNm] with e = kern
    analyse(1, N, atKern, 0);
    ASSERT_LE(k.Obc_e[1], kern);
    EXPECT_NEAR(k.Sig_b[1], 2 * k.Obc_NkG[1] / ring.A0(), 1e-5 * k.Sig_b[1]);
    EXPECT_EQ(k.Sig_s[1], 0);

    analyse(2, N, atKern * 1.0001f, 0);
    ASSERT_GT(k.Obc_e[2], kern);
    EXPECT_NEAR(k.Sig_b[2], k.Sig_b[1], 1e-3 * k.Sig_b[1]);
    EXPECT_LT(k.Os_a[2], -k.Rz_cm * 0.99);
    EXPECT_EQ(k.Sig_s[2], 0);
}

TEST_F(RingCaseAnalysisTest, TheLargestConcreteStressCountsCasesWithinTheKern)
{
    analyse(1, 1000, 10, 0);
    analyse(2, 1500, 0, 0);
    EXPECT_FLOAT_EQ(k.Max_sigb, static_cast<Single>(k.Sig_b[2]));
    EXPECT_EQ(k.Max_sigs, 0);
    EXPECT_EQ(k.Max_S, 0);
}

// Seeded rings of every bolt count 1..50 under loads inside and outside the kern, with moments
// of either sign: each case holds the equilibrium of the integrated ring, and a negative moment
// gives the results of the positive one.
TEST(RingCaseAnalysisTable, EveryCaseHoldsTheIntegratedEquilibrium)
{
    std::mt19937 random(5103);
    std::uniform_real_distribution<double> unit(0, 1);
    int withinTheKern = 0, cracked = 0;
    for (int c = 0; c < 600; ++c) {
        const double Rz = 20 + 280 * unit(random), Rw = Rz * 0.9 * unit(random);
        const test::IntegratedRing r{Rz, Rw, Rw + (Rz - Rw) * unit(random), 1 + c % 50, 5.61, 5 + 10 * unit(random)};
        const RingSection ring(r.Rz, r.Rw, r.R, r.bolts, r.As, r.n_Eb);
        MorvoKOK k;
        k.Rz_cm = r.Rz;
        k.Rw_cm = r.Rw;
        k.R_srub_cm = r.R;
        k.Liczba_srub = static_cast<Integer>(r.bolts);
        k.As_sruby = r.As;
        k.n_Eb = r.n_Eb;
        k.R_rdzenia = ring.R_rdzenia();
        k.Stal_ft = k.Stal_fv = 200;
        const Single N = static_cast<Single>(10 + 5000 * unit(random));
        // Eccentricities from a tenth of the kern radius to twenty times the ring's radius [m].
        const double e = k.R_rdzenia * std::pow(10.0, -1 + std::log10(20 * Rz / k.R_rdzenia + 10) * unit(random));
        const Single M = static_cast<Single>(N * e / 100);
        for (const Single sign : {1.0f, -1.0f}) {
            k.setLoad(c % 2 + 1 + (sign < 0 ? 2 : 0), N, sign * M, 0);
            k.Nr_przyp = static_cast<Integer>(c % 2 + 1 + (sign < 0 ? 2 : 0));
            ASSERT_TRUE(RingCaseAnalysis(k, ring).Oblicz_przypadek()) << "n " << r.bolts << " e " << e;
        }
        const int positive = c % 2 + 1, negative = positive + 2;
        EXPECT_EQ(k.Sig_b[negative], k.Sig_b[positive]);
        EXPECT_EQ(k.Os_a[negative], k.Os_a[positive]);
        const double NkG = k.Obc_NkG[positive], MkGcm = std::fabs(k.Obc_MkG[positive]) * 100;
        if (k.Obc_e[positive] <= k.R_rdzenia) {
            ++withinTheKern;
            EXPECT_NEAR(k.Sig_b[positive], NkG / r.area() + MkGcm * Rz / r.inertia(), 1e-9 * k.Sig_b[positive]);
            continue;
        }
        ++cracked;
        const double d = k.Os_a[positive];
        const auto integrated = r.resultant(d, k.Sig_b[positive] / (Rz - d));
        EXPECT_NEAR(integrated.force, NkG, 1e-6 * NkG) << "n " << r.bolts << " e " << e;
        EXPECT_NEAR(integrated.moment, MkGcm, 1e-6 * MkGcm) << "n " << r.bolts << " e " << e;
    }
    EXPECT_GT(withinTheKern, 200);
    EXPECT_GT(cracked, 200);
}

}  // namespace
}  // namespace morvo
