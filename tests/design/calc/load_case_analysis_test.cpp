#include "calc/load_case_analysis.h"
#include "design/calc/plate_integration.h"
#include "dialogs/scripted_dialogs.h"
#include "format/number_format.h"
#include "support/format_locale_guard.h"
#include "support/plate_designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace morvo {
namespace {

constexpr double kG_per_kN = 1000 / 9.80665;

// The shared state as the compute command leaves it before the cases are analysed:
// a 1200 x 1000 mm plate, bolts M24 at x = ±500, y = ±400 mm, n = 7, St3S, B20.
class Analysis : public ::testing::Test {
protected:
    Analysis() : locale_(test::pointLocale())
    {
        for (int i = 1; i <= 66; ++i) k.Teksty[i] = "T" + std::to_string(i);
        k.Lx_cm = 120;
        k.Ly_cm = 100;
        k.n_Eb = 7;
        k.Rb = 10.6f;
        k.Stal_fd = 205;
        k.Stal_ft = 191.25f;
        k.Stal_fv = 168.75f;
        k.Sruby_ok = true;
        const int xs[] = {0, 500, -500, 500, -500}, ys[] = {0, 400, 400, -400, -400};
        for (int i = 1; i <= 4; ++i) setBolt(i, xs[i], ys[i], 3.53);
    }

    void setBolt(int i, double xmm, double ymm, double area)
    {
        k.Liczba_srub = static_cast<Integer>(std::max<int>(k.Liczba_srub, i));
        k.Sr_x[i] = static_cast<Single>(xmm / 10);
        k.Sr_y[i] = static_cast<Single>(ymm / 10);
        k.Sr_As[i] = area;
    }

    void setCase(int n, double N, double M1, double M2, double Vx = 0, double Vy = 0)
    {
        k.Liczba_przyp = static_cast<Integer>(std::max<int>(k.Liczba_przyp, n));
        k.Obc_N[n] = static_cast<Single>(N);
        k.Obc_NkG[n] = static_cast<Single>(N * kG_per_kN);
        k.Obc_M1[n] = M1;
        k.Obc_M2[n] = M2;
        k.Obc_Vx[n] = static_cast<Single>(Vx);
        k.Obc_Vy[n] = static_cast<Single>(Vy);
        k.Typ_orient[n] = static_cast<Integer>(1 + (M2 < 0) + 2 * (M1 < 0));
    }

    // Analyses every case in a new computation; its lines.
    std::vector<std::string> analyse()
    {
        k.Ile_wyn = 0;
        k.Nr_omega = 0;
        LoadCaseAnalysis analysis(k, notices);
        for (int n = 1; n <= k.Liczba_przyp; ++n) {
            k.Nr_przyp = static_cast<Integer>(n);
            analysis.Oblicz_przypadek();
        }
        noSolution = analysis.Brak_rozwiazania();
        sigB = analysis.Sig_b(1);
        return {k.Linie_wyn.begin() + 1, k.Linie_wyn.begin() + 1 + k.Ile_wyn};
    }

    test::FormatLocaleGuard locale_;
    MorvoK k;
    ScriptedMessageBox notices;
    bool noSolution = false;
    Single sigB = 0;
};

TEST_F(Analysis, SolvesThePlateWhoseAxisLiesBelowTheEccentricityDirection)
{
    setCase(1, 200, 150, 30);
    const auto lines = analyse();
    EXPECT_TRUE(notices.shown().empty());
    EXPECT_FALSE(noSolution);
    EXPECT_FALSE(k.Calk_sc[1]);
    EXPECT_EQ(k.Typ_strefy[1], 3);
    ASSERT_EQ(lines.size(), 3u);  // bolts 2 and 4 in tension, then the concrete
    EXPECT_EQ(lines[0].substr(0, 4), "2  -");
    EXPECT_EQ(lines[1].substr(0, 4), "4  -");
    EXPECT_EQ(lines[2].substr(0, 2), "T3");
    EXPECT_NE(lines[2].find(" < Rb = 10.6 MPa"), std::string::npos);
    EXPECT_EQ(k.Koniec_wyn[1], 3);
    EXPECT_EQ(k.Sr_sig[1][1], 0);
    EXPECT_LT(k.Sr_sig[1][4], k.Sr_sig[1][2]);  // the far bolt carries more
    EXPECT_EQ(k.Max_sigs, k.Sr_sig[1][4]);
    EXPECT_EQ(k.Nr_max_S, 4);
    EXPECT_FLOAT_EQ(k.Sr_S[4], k.Sr_sig[1][4] * 3.53f * 0.1f);
    // Bolt line: number, stress and force as the report shows them.
    EXPECT_EQ(lines[1], formatNumber(4.0, "##  ") + formatNumber(k.Sr_sig[1][4], "#########0.0# MPa      ") +
                            formatNumber(k.Sr_S[4], "########0.0 kN"));
    EXPECT_GT(sigB, 0);
}

TEST_F(Analysis, MomentsOfAtMostSixThousandthsAreReplaced)
{
    // Whole plate in compression: σ = N/A + M1_kG/W1 + M2_kG/W2 shows the moments used.
    struct Case {
        double M1, M2, M1kG, M2kG;
    };
    const double M10 = 10 * 100 * kG_per_kN;
    const Case cases[] = {
        {0, 0, 700, 700},
        {0.005, 10, 0.0009 * M10, M10},
        {10, 0.005, M10, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.M1) + " " + std::to_string(c.M2));
        setCase(1, 5000, c.M1, c.M2);
        analyse();
        const double W1 = 100.0 * 120 * 120 / 6, W2 = 120.0 * 100 * 100 / 6;
        const double sigma = 5000 * kG_per_kN / (120 * 100) + c.M1kG / W1 + c.M2kG / W2;
        EXPECT_TRUE(k.Calk_sc[1]);
        EXPECT_NEAR(sigB, sigma * 9.80665 / 100, 1e-5);
    }
}

TEST_F(Analysis, WholePlateCompressedAndTheConcreteCheck)
{
    setCase(1, 1000, 10, 5);
    auto lines = analyse();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "T6");
    EXPECT_EQ(lines[1], "T3" + formatNumber(sigB, "###0.0# MPa ") + " < Rb = 10.6 MPa");
    EXPECT_TRUE(k.Calk_sc[1]);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.Sr_sig[1][i], 0);

    const Single s = sigB;
    k.Rb = s;  // exactly Rb: the omega line with 1.0
    lines = analyse();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "T5");
    EXPECT_EQ(k.Omega_wyn[3], 1);
    EXPECT_EQ(k.Omega_txt[1], " = 1.0");

    k.Rb = s / 2.0001f;  // above 2 Rb
    lines = analyse();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "T3" + formatNumber(s, "###0.0# MPa ") + "T4");
}

TEST_F(Analysis, ABoltStressEqualToFdIsAccepted)
{
    setCase(1, 200, 150, 30);
    analyse();
    const Single stress = k.Sr_sig[1][4];
    k.Stal_fd = -stress;
    k.Sruby_ok = true;
    auto lines = analyse();
    EXPECT_TRUE(k.Sruby_ok);
    EXPECT_EQ(lines[1].find("T2"), std::string::npos);

    k.Stal_fd = std::nextafter(-stress, 0.0f);
    lines = analyse();
    EXPECT_FALSE(k.Sruby_ok);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 2), "T2");
}

TEST_F(Analysis, HorizontalForceLines)
{
    const double fourBolts = 4 * 3.53;
    struct Case {
        const char* name;
        double N, M1, M2, V;
        Integer mode;
        const char* expected;  // the last line, or nothing when no line is written
    };
    const Case cases[] = {
        {"0.01 kN writes nothing", 1000, 10, 0, 0.01, 0, nullptr},
        {"friction", 1000, 10, 0, 299, 0, "T46"},
        {"exactly 0.3 N goes to the bolts", 100, 1, 0, 30, 1, "T47"},
        {"whole plate, compression-zone mode counts all bolts", 100, 1, 0, 200, 1, "T47"},
        {"exceeded by 2 %", 100, 1, 0, 1.02 * 168.75 * fourBolts / 10, 1, "T482.0%"},
        {"exceeded", 1000, 10, 0, 300, 1, "T49"},
        {"interaction without tension", 100, 1, 0, 200, 0, "T50"},
        {"interaction exceeded by 1.5 %", 100, 1, 0, std::sqrt(1.015) * 168.75 * fourBolts / 10, 0, "T511.5%"},
        {"partly compressed: the compressed-side bolts", 200, 150, 30, 100, 1, "T47"},
        {"partly compressed: interaction", 200, 150, 30, 100, 0, "T50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        k.Tryb_sru = c.mode;
        setCase(1, c.N, c.M1, c.M2, 0, c.V);
        const auto lines = analyse();
        if (!c.expected) {
            EXPECT_EQ(lines.back().substr(0, 2), "T3");
        } else {
            EXPECT_EQ(lines.back(), c.expected);
        }
    }
}

TEST_F(Analysis, NoBoltOnTheCompressedSideCannotCarryTheHorizontalForce)
{
    k.Liczba_srub = 0;
    setBolt(1, -500, 400, 3.53);
    setBolt(2, -500, -400, 3.53);
    k.Tryb_sru = 1;
    setCase(1, 200, 150, 30, 100, 0);
    const auto lines = analyse();
    EXPECT_FALSE(noSolution);
    EXPECT_EQ(lines.back(), "T49");
}

TEST_F(Analysis, NegativeMomentsMirrorThePointsOfTheAxis)
{
    setCase(1, 200, 150, 30);
    setCase(2, 200, -150, -30);
    analyse();
    EXPECT_EQ(k.Typ_orient[2], 4);
    EXPECT_EQ(k.Typ_strefy[2], k.Typ_strefy[1]);
    EXPECT_FLOAT_EQ(k.XA[2], -k.XA[1]);
    EXPECT_FLOAT_EQ(k.YA[2], -k.YA[1]);
    EXPECT_FLOAT_EQ(k.XB[2], -k.XB[1]);
    EXPECT_FLOAT_EQ(k.YB[2], -k.YB[1]);
    // The symmetric layout: bolts 1 and 3 take the tension now.
    EXPECT_FLOAT_EQ(k.Sr_sig[2][1], k.Sr_sig[1][4]);
    EXPECT_EQ(k.Koniec_wyn[2], 6);
}

TEST_F(Analysis, ALoadWithoutEquilibriumGoesThroughTheNoticesAndEndsWithoutLines)
{
    // The load point lies beyond the plate and the one bolt, at the corner towards it, cannot
    // take tension without the whole plate being in tension.
    k.Liczba_srub = 0;
    setBolt(1, 600, 500, 3.53);
    setCase(1, 100, 100, 20);
    setCase(2, 1000, 10, 5);
    setCase(3, 100, 100, 20);
    const Single boltX = k.Sr_x[1];
    const std::string approximate = "Brak ścisłego rozwiazania!\r\nRozwiązanie przybliżone.";
    const std::string none = "BRAK ROZWIĄZANIA\r\nZmodyfikuj nieco dane";
    // Case 1: the raised moment is silent, the moved bolt gives the first box, then both boxes.
    // Case 3: the bolt has been moved already in this computation: both boxes.
    for (const auto& text : {approximate, approximate, none, approximate, none}) notices.expect(text);
    const auto lines = analyse();
    ASSERT_TRUE(notices.allShown());
    EXPECT_EQ(notices.shown()[0].title, "Morvo 2005 Pr");
    EXPECT_EQ(notices.shown()[2].title, "");  // the program's title
    EXPECT_TRUE(noSolution);
    EXPECT_EQ(k.Koniec_wyn[1], 0);
    EXPECT_EQ(k.Koniec_wyn[2], 2);  // case 2 is still analysed
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(k.Sr_x[1], boltX);  // no result is ever computed with a moved bolt
}

TEST_F(Analysis, SixCasesOfTwentyBoltsInTensionFitTheResultLines)
{
    k.Liczba_srub = 0;
    for (int i = 1; i <= 20; ++i) setBolt(i, -550, -475 + 50 * (i - 1), 3.53);
    for (int n = 1; n <= 6; ++n) setCase(n, 100, 200, 0, 100, 0);
    analyse();
    const Single s = sigB;
    k.Rb = s / 1.5f;  // every case gets the omega line too
    k.Max_sigb = 0;
    const auto lines = analyse();
    EXPECT_FALSE(noSolution);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(MorvoK::kMaxResultLines));
    EXPECT_EQ(k.Koniec_wyn[6], MorvoK::kMaxResultLines);
    EXPECT_EQ(k.Nr_omega, 6);
}

// Whole plate in compression with both moments replaced by 700 kG·cm:
// σ = N / (120 · 100 cm²) + 700 / W1 + 700 / W2 = N / 1200 + 0.00063 MPa.
TEST_F(Analysis, TheConcreteStressLineShowsOneOrTwoDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {1476, "T31.23 MPa  < Rb = 10.6 MPa"},
        {1800, "T31.5 MPa  < Rb = 10.6 MPa"},
        {10800, "T39.0 MPa  < Rb = 10.6 MPa"},
    };
    for (const auto& [N, line] : cases) {
        setCase(1, N, 0, 0);
        EXPECT_EQ(analyse(), (std::vector<std::string>{"T6", line}));
    }
}

// The same plate at σ = 1.50063 MPa against Rb just above it, equal to it, half of it and just
// below half of it.
TEST_F(Analysis, TheConcreteCheckAtRbAndAtTwiceRb)
{
    setCase(1, 1800, 0, 0);
    analyse();
    const Single s = sigB;
    ASSERT_NEAR(s, 1.50063, 1e-5);
    struct Bound {
        Single Rb;
        std::vector<std::string> lines;
        const char* ratio;
    };
    const Bound bounds[] = {
        {std::nextafter(s, 2.0f), {"T6", "T31.5 MPa  < Rb = 1.5 MPa"}, nullptr},
        {s, {"T6", "T31.5 MPa ", "T5"}, " = 1.0"},
        {s / 2, {"T6", "T31.5 MPa ", "T5"}, " = 2.0"},
        {std::nextafter(s / 2, 0.0f), {"T6", "T31.5 MPa T4"}, nullptr},
    };
    for (const Bound& bound : bounds) {
        SCOPED_TRACE(bound.lines.back());
        k.Rb = bound.Rb;
        k.Omega_wyn.fill(0);
        EXPECT_EQ(analyse(), bound.lines);
        EXPECT_EQ(k.Omega_wyn[3], bound.ratio ? 1 : 0);
        if (bound.ratio) {
            EXPECT_EQ(k.Omega_txt[1], bound.ratio);
        }
    }
}

// The kern of the 1200 x 1000 mm plate is the rhombus with the corners (±200, 0) and
// (0, ±166.7) mm: a load just inside it compresses the whole plate (the far corner's stress
// N/A − M1/W1 − M2/W2 stays above zero), a load just outside it does not.
TEST_F(Analysis, TheRhombicKernOfAnOblongPlateUnderBothMoments)
{
    const double N = 1000, A = 120 * 100, W1 = 100.0 * 120 * 120 / 6, W2 = 120.0 * 100 * 100 / 6;
    for (const double along : {0.2, 0.5, 0.8}) {
        for (const double scale : {0.99, 1.01}) {
            const double xN = scale * along * 20, yN = scale * (1 - along) * 100.0 / 6;  // cm
            SCOPED_TRACE(std::to_string(xN) + ", " + std::to_string(yN));
            const double farCorner = N / A - N * xN / W1 - N * yN / W2;
            ASSERT_EQ(farCorner > 0, scale < 1);
            setCase(1, N, N * xN / 100, N * yN / 100);
            k.Calk_sc[1] = false;
            const auto lines = analyse();
            ASSERT_FALSE(noSolution);
            EXPECT_EQ(k.Calk_sc[1], scale < 1);
            EXPECT_EQ(lines.front() == "T6", scale < 1);
        }
    }
}

// The fixture's plate bent about its width alone, worked by hand: the compressed zone is the
// strip of depth c = 60 − x0 [cm] at the edge x = 60, bolts 2 and 4 at x = −50 in tension;
// the balance of forces and of moments about the centre gives x0 and the stress gradient.
struct BentAboutTheWidth {
    double cornerStress, boltStress;  // MPa, tension positive
};

BentAboutTheWidth bentAboutTheWidth(double N_kN, double M_kNm)
{
    const double a = 60, width = 100, n = 7, tensionArea = 2 * 3.53, boltX = -50;
    const double N = N_kN * kG_per_kN, e = M_kNm * 100 / N_kN;
    // Force and moment per unit gradient with the axis at x0; the root of moment − e · force.
    const auto force = [&](double x0) { return width * (a - x0) * (a - x0) / 2 - n * tensionArea * (x0 - boltX); };
    const auto residual = [&](double x0) {
        const double c = a - x0, concrete = width * c * c / 2, bolts = n * tensionArea * (x0 - boltX);
        return concrete * (a - c / 3) - bolts * boltX - e * force(x0);
    };
    double lo = boltX, hi = a;
    for (int step = 0; step < 200; ++step) {
        const double mid = (lo + hi) / 2;
        (residual(mid) < 0 ? lo : hi) = mid;
    }
    const double gradient = N / force(lo);
    return {gradient * (a - lo) * 9.80665 / 100, n * gradient * (lo - boltX) * 9.80665 / 100};
}

TEST_F(Analysis, APlateBentAboutItsWidthAgreesWithTheHandWorkedSection)
{
    setCase(1, 100, 180, 0);
    const auto lines = analyse();
    const auto expected = bentAboutTheWidth(100, 180);
    ASSERT_NEAR(expected.cornerStress, 3.278, 1e-3);
    ASSERT_NEAR(expected.boltStress, 166.95, 1e-2);
    // The moment about the other axis, replaced by 700 kG·cm, tilts the axis a little.
    EXPECT_NEAR(sigB, expected.cornerStress, 5e-3 * expected.cornerStress);
    EXPECT_NEAR(-k.Sr_sig[1][2], expected.boltStress, 5e-3 * expected.boltStress);
    EXPECT_NEAR(-k.Sr_sig[1][4], expected.boltStress, 5e-3 * expected.boltStress);
    EXPECT_NEAR(-k.Sr_S[4], expected.boltStress * 3.53 / 10, 5e-3 * expected.boltStress * 3.53 / 10);
    EXPECT_EQ(k.Sr_sig[1][1], 0);
    EXPECT_EQ(k.Sr_sig[1][3], 0);
    EXPECT_EQ(lines.back(), "T33.28 MPa  < Rb = 10.6 MPa");
}

// The same plate with V carried by all four bolts: (τ / fv)² alone is 0.263, the tension term
// (166.95 / 191.25)² = 0.762 takes the interaction to 1.025.
TEST_F(Analysis, TheTensionTermDecidesTheShearInteraction)
{
    const auto bent = bentAboutTheWidth(100, 180);
    const double tension = std::pow(bent.boltStress / 191.25, 2);
    const double V = std::sqrt(1.025 - tension) * 168.75 * 4 * 3.53 / 10;
    ASSERT_LT(std::pow(V * 10 / (4 * 3.53) / 168.75, 2), 0.3);
    k.Tryb_sru = 0;
    setCase(1, 100, 180, 0, V, 0);
    const std::string line = analyse().back();
    ASSERT_EQ(line.substr(0, 3), "T51");
    EXPECT_NEAR(std::stod(line.substr(3)), 2.5, 0.5) << line;
}

// The concrete alone under a load at (500, 400) mm, the one bolt in the compressed zone: the
// stress falls linearly from the corner (600, 500) to zero on the line through A (200, 500) and
// B (600, 100), a tetrahedron over the triangle of legs p = q = 400 mm whose centroid, a quarter
// of the legs from the corner, is the load point: σ = 6 N / (p q) = 3.75 MPa for N = 100 kN.
TEST_F(Analysis, AConcreteTriangleAtTheCornerCarriesTheLoadAtItsCentroid)
{
    k.Liczba_srub = 0;
    setBolt(1, 550, 450, 3.53);
    setCase(1, 100, 50, 40);
    const auto lines = analyse();
    ASSERT_FALSE(noSolution);
    EXPECT_EQ(k.Typ_strefy[1], 1);
    EXPECT_NEAR(k.XA[1], 20, 1e-3);
    EXPECT_NEAR(k.YA[1], 50, 1e-3);
    EXPECT_NEAR(k.XB[1], 60, 1e-3);
    EXPECT_NEAR(k.YB[1], 10, 1e-3);
    EXPECT_NEAR(sigB, 3.75, 1e-4);
    EXPECT_EQ(lines, (std::vector<std::string>{"T1", "T33.75 MPa  < Rb = 10.6 MPa"}));
}

// The reported case against its load: the concrete stress plane from the axis ends A and B and
// the stress at the compressed corner, integrated by the test, and the reported bolt stresses.
// Force relative to N, moments relative to N·e.
struct ReportedImbalance {
    double force = 0, moment = 0;
};

ReportedImbalance reportedImbalance(const MorvoK& k, int n, Single sigB)
{
    const double a = k.Lx_cm / 2.0, b = k.Ly_cm / 2.0;
    const double cx = k.Typ_orient[n] <= 2 ? a : -a, cy = k.Typ_orient[n] % 2 == 1 ? b : -b;
    double nx = -(k.YB[n] - k.YA[n]), ny = k.XB[n] - k.XA[n];
    const double length = std::hypot(nx, ny);
    nx /= length;
    ny /= length;
    double h = nx * k.XA[n] + ny * k.YA[n];
    if (nx * cx + ny * cy - h < 0) {
        nx = -nx;
        ny = -ny;
        h = -h;
    }
    const double stress = sigB * 100 / 9.80665;  // kG/cm²
    const double gradient = stress / (nx * cx + ny * cy - h);
    const auto concrete = test::concreteResultant(a, b, std::atan2(ny, nx), h, gradient);
    double F = concrete.F, Mx = concrete.Mx, My = concrete.My;
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        const double force = k.Sr_sig[n][i] * 100 / 9.80665 * k.Sr_As[i];
        F += force;
        Mx += force * k.Sr_x[i];
        My += force * k.Sr_y[i];
    }
    const double N = k.Obc_NkG[n];
    const double M1 = k.Obc_M1[n] * 100 * kG_per_kN, M2 = k.Obc_M2[n] * 100 * kG_per_kN;
    // A moment of at most 0.006 kNm is replaced by at most 700 kG·cm or 0.0009 of the other.
    const auto replaced = [](double M, double other) {
        return std::fabs(M) <= 0.006 * 100 * kG_per_kN ? 700 + 0.0009 * std::fabs(other) : 0;
    };
    const double excess = std::max(std::fabs(Mx - M1) - replaced(M1, M2), std::fabs(My - M2) - replaced(M2, M1));
    return {std::fabs(F - N) / N, std::max(excess, 0.0) / std::hypot(M1, M2)};
}

TEST_F(Analysis, EveryGeneratedCaseIsReportedInEquilibriumWithItsLoad)
{
    test::PlateDesigns designs(1212);
    int partly = 0;
    double worstForce = 0, worstMoment = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const auto design = designs.next();
        k.Lx_cm = static_cast<Single>(2 * design.a);
        k.Ly_cm = static_cast<Single>(2 * design.b);
        k.n_Eb = static_cast<Single>(design.n);
        k.Liczba_srub = 0;
        for (int i = 1; i <= design.bolts; ++i) setBolt(i, 10 * design.x[i], 10 * design.y[i], design.As[i]);
        const double N = design.N / kG_per_kN;
        setCase(1, N, N * design.xN / 100, N * design.yN / 100);
        k.Calk_sc[1] = false;
        analyse();
        ASSERT_FALSE(noSolution) << "case " << trial;
        ASSERT_EQ(k.Koniec_wyn[1], k.Ile_wyn);
        if (k.Calk_sc[1]) continue;
        ++partly;
        const auto off = reportedImbalance(k, 1, sigB);
        worstForce = std::max(worstForce, off.force);
        worstMoment = std::max(worstMoment, off.moment);
    }
    EXPECT_TRUE(notices.shown().empty());
    EXPECT_GT(partly, 1500);
    // The report holds Singles: A, B and the stresses to about seven digits.
    EXPECT_LT(worstForce, 1e-4);
    EXPECT_LT(worstMoment, 1e-4);
}

}  // namespace
}  // namespace morvo
