/*
 * Checks the plate-thickness computations and their tables. Each case function returns a Thickness
 * variant that holds either a thickness in mm or a refusal message. The tests compare that variant
 * with hand-worked values, with every entry of the tabulated coefficients, profiles and steels,
 * and with exact message texts. thickness() and refusal() unwrap the variant, so a test can expect
 * one alternative and still see the other when it comes instead. The coefficient lookups
 * supportedPartAlpha and anchoredPartEta are tested on their own, including interpolation between
 * tabulated points and the edges of the charts. thicknessRule is checked for whole-millimetre
 * rounding and each grade's limit.
 */
#include "detail/plate_cases.h"

#include "runtime/runtime_error.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>

namespace morvo {
namespace {

// The design strength fd passed as the last argument of every case; it equals kPlateSteels[1].fd,
// as EveryPlateSteel checks.
constexpr Single kSt3 = 205;

// Unwraps a Thickness that should hold a number. A refusal is reported as a non-fatal failure with
// its text and yields 0, so the caller's EXPECT also fails, the reason is shown and the test goes
// on.
Single thickness(const Thickness& t)
{
    if (const auto* refusal = std::get_if<std::string>(&t)) ADD_FAILURE() << "refused: " << *refusal;
    return std::get_if<Single>(&t) ? std::get<Single>(t) : 0;
}

// Returns the refusal's message; a computed thickness is turned into text instead, so an EXPECT_EQ
// against a message shows the unexpected value rather than a bare mismatch.
std::string refusal(const Thickness& t)
{
    const auto* text = std::get_if<std::string>(&t);
    return text ? *text : "a thickness of " + std::to_string(std::get<Single>(t));
}

// Hand-worked cases; the thickness is worked out from the standard's formula by hand.
struct Worked {
    const char* name;
    Thickness computed;
    // The hand-worked thickness in mm, compared within 2e-3 mm.
    double expected;
};

TEST(PlateCases, HandWorkedThicknesses)
{
    // Worked check for case 1: 50 000 * 60 / (205 * 120) = 121.95, its root is 11.043, and times
    // 2.2 that is 24.295. For case 4: 6 * 400 * 300 / (7.4 * 205) = 474.6, its root is 21.786, and
    // times 1.7 that is 37.036.
    const Worked cases[] = {
        // 2.2 sqrt(50 000 * 60 / (205 * 120))
        {"case 1", cantileverInTension(120, 60, 50, kSt3), 24.2949},
        // M = 100² (3/3 + 2/2) = 20 000; sqrt(6 M / 205)
        {"case 2, more at the edge", cantileverInCompression(100, 5, 2, kSt3), 24.1943},
        // M = 100² (3/6 + 2/2) = 15 000
        {"case 2, more at the column", cantileverInCompression(100, 2, 5, kSt3), 20.9529},
        // r = 0.75, alpha = 0.486: 0.486 * 400 * sqrt(4 / 205)
        {"case 3.1", supportedPart(SupportedEdges::Four, {400, 300, 4}, kSt3), 27.1550},
        // square parts: alpha = 0.556, 0.719, 1.187 times 300 sqrt(4 / 205)
        {"case 3.1 square", supportedPart(SupportedEdges::Four, {300, 300, 4}, kSt3), 23.2996},
        {"case 3.2 square", supportedPart(SupportedEdges::Three, {300, 300, 4}, kSt3), 30.1303},
        {"case 3.3 square", supportedPart(SupportedEdges::Two, {300, 300, 4}, kSt3), 49.7422},
        // 1.7 sqrt(6 * 400 * 300 / (7.4 * 205)), HEB 400 is entry 21
        {"case 4", plateUnderColumn(21, 6, kSt3), 37.0359},
        // x = 2.5, y = 1.5: eta = (10.89 + 11.575) / 2 = 11.2325; 2.2 sqrt(40 000 / (205 eta))
        {"case 5.1", anchoredPart(FixedEdges::Three, {250, 150, 100, 40}, kSt3), 9.1693},
        // x = 3.2 reads only the last curve: eta = 12.29
        {"case 5.1, last curve", anchoredPart(FixedEdges::Three, {320, 400, 100, 40}, kSt3), 8.7660},
        // x = 2.9 halfway between 2.8 (9.4) and 3.0 (9.9): eta = 9.65
        {"case 5.2", anchoredPart(FixedEdges::Two, {290, 200, 100, 40}, kSt3), 9.8926},
        // x = 4.2 between 4.0 (10.3) and 4.5 (11.2) with weight 0.4: eta = 10.66
        {"case 5.2, wide grid", anchoredPart(FixedEdges::Two, {420, 400, 100, 40}, kSt3), 9.4123},
    };
    // A tolerance of 2e-3 mm absorbs the gap between single-precision arithmetic and hand values
    // rounded to four decimals.
    for (const Worked& c : cases) EXPECT_NEAR(thickness(c.computed), c.expected, 2e-3) << c.name;
}

// Between two curves eta moves from the lower curve's value towards the upper's by the share of
// the way b/c has gone from one curve to the next; the charts read at grid points of a/c.
TEST(PlateCases, EtaBetweenTwoCurvesWeighsThemByTheDistanceOfBc)
{
    // x is b/c and selects the curves; y is a/c and the grid point where they are read. Between
    // curves 1.4 and 1.6, x = 1.45 has gone a quarter of the way, so eta = 7.6 + 0.25 * (8.6 -
    // 7.6) = 7.85.
    const struct {
        FixedEdges edges;
        Single x, y;
        double eta;
    } cases[] = {
        // B.2 at a/c = 1: curve 1.4 gives 7.6, curve 1.6 gives 8.6
        {FixedEdges::Three, 1.45f, 1.0f, 7.6 + 0.25 * 1.0},
        {FixedEdges::Three, 1.55f, 1.0f, 7.6 + 0.75 * 1.0},
        // B.3 at a/c = 4: curve 3.5 gives 9.4, curve 4.0 gives 10.3
        {FixedEdges::Two, 3.6f, 4.0f, 9.4 + 0.2 * 0.9},
    };
    for (const auto& c : cases) {
        const auto eta = anchoredPartEta(c.edges, c.x, c.y);
        // Asserting first keeps the std::get below from throwing when anchoredPartEta returns a
        // refusal instead of a value.
        ASSERT_TRUE(std::holds_alternative<Single>(eta)) << c.x;
        EXPECT_NEAR(std::get<Single>(eta), c.eta, 1e-4) << c.x;
    }
}

TEST(PlateCases, SupportedPartCoefficientsAtAndBetweenTheTabulatedRatios)
{
    struct Row {
        SupportedEdges edges;
        Single r;
        double alpha;
    };
    // The in-between rows interpolate linearly in r. For three edges, 1.35 lies halfway between
    // 1.2 (0.714) and 1.5 (0.711), giving 0.7125. For two edges, 0.85 lies halfway between 0.8
    // (1.084) and 0.9 (1.139), giving 1.1115.
    const Row rows[] = {
        {SupportedEdges::Four, 0.5f, 0.354},  {SupportedEdges::Four, 0.75f, 0.486},
        {SupportedEdges::Four, 1.0f, 0.556},  {SupportedEdges::Three, 0.3f, 0.488},
        {SupportedEdges::Three, 1.35f, 0.7125}, {SupportedEdges::Three, 1.5f, 0.711},
        {SupportedEdges::Three, 2.0f, 0.707}, {SupportedEdges::Two, 0.85f, 1.1115},
    };
    for (const Row& row : rows) {
        const auto alpha = supportedPartAlpha(row.edges, row.r);
        ASSERT_TRUE(alpha) << row.r;
        EXPECT_NEAR(*alpha, row.alpha, 1e-5) << row.r;
    }
    // The two-edge row ends at r = 1.0, so r = 1.01 yields an empty optional rather than an
    // extrapolated alpha.
    EXPECT_FALSE(supportedPartAlpha(SupportedEdges::Two, 1.01f));
}

TEST(PlateCases, OutOfRangeMessages)
{
    // The message shared by every point that the limits on b/c and a/c admit but no chart curve
    // covers.
    const char* outside = "Stosunek a/c poza zakresem dopuszczonym przez PN";
    // supportedPart takes {l, b, stress}, and anchoredPart takes {b, a, c, force}, with b/c and
    // a/c as the checked ratios. For example, {400, 180} gives l/b = 2.22 > 2, and {400, 116}
    // gives b/l = 0.29 < 0.3.
    const std::pair<Thickness, const char*> cases[] = {
        {supportedPart(SupportedEdges::Four, {400, 180, 4}, kSt3), "Zbyt długi fragment balchy (l/b>2)!"},
        {supportedPart(SupportedEdges::Three, {400, 116, 4}, kSt3), "Zbyt długi fragment balchy (b/l<0.3)!"},
        {supportedPart(SupportedEdges::Two, {400, 196, 4}, kSt3), "Zbyt długi fragment balchy (b/l<0.5)!"},
        {supportedPart(SupportedEdges::Four, {300, 400, 4}, kSt3), kLengthBelowWidth},
        {anchoredPart(FixedEdges::Three, {99, 100, 100, 40}, kSt3), "Morvo poza obliczanym fragmentem blachy (b/c<1)!"},
        {anchoredPart(FixedEdges::Three, {321, 400, 100, 40}, kSt3),
         "Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>3.2)!"},
        {anchoredPart(FixedEdges::Two, {551, 600, 100, 40}, kSt3),
         "Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>5.5)!"},
        {anchoredPart(FixedEdges::Three, {150, 19, 100, 40}, kSt3),
         "Morvo za blisko podparcia - poza zakresem ważności wzoru (a/c<0.2)!"},
        {anchoredPart(FixedEdges::Two, {150, 9, 100, 40}, kSt3),
         "Morvo za blisko podparcia - poza zakresem ważności wzoru (a/c<0.1)!"},
        {anchoredPart(FixedEdges::Three, {150, 701, 100, 40}, kSt3),
         "Morvo za blisko podparcia\r\nlub zbyt długi fragment blachy (a/c>7)!"},
        {anchoredPart(FixedEdges::Two, {150, 1226, 100, 40}, kSt3),
         "Morvo za blisko podparcia\r\nlub zbyt długi fragment blachy (a/c>12.25)!"},
        // the curve 1.4 starts at 0.26, the curve 1.6 only at 0.4
        {anchoredPart(FixedEdges::Three, {150, 30, 100, 40}, kSt3), outside},
        // the last point of the curve 3.2 is included, a little beyond it is not
        {anchoredPart(FixedEdges::Three, {320, 501, 100, 40}, kSt3), outside},
        // admitted by the a/c limit, but the curves 1.0 and 1.2 end at 6.9
        {anchoredPart(FixedEdges::Three, {100, 700, 100, 40}, kSt3), outside},
        {anchoredPart(FixedEdges::Two, {550, 440, 100, 40}, kSt3), outside},
    };
    // refusal() turns an unexpected acceptance into text, so a row that computes a thickness fails
    // and shows the number.
    for (const auto& [computed, message] : cases) EXPECT_EQ(refusal(computed), message);

    // b/l = 120 / 400 = 0.3 is exactly the three-edge lower limit, so it is accepted; thickness()
    // would log any refusal as a failure.
    EXPECT_NO_THROW(thickness(supportedPart(SupportedEdges::Three, {400, 120, 4}, kSt3)));
    // b/c = 3.2 and a/c = 5.0 is the last point of the 3.2 curve, which is accepted while 5.01 is
    // refused above. For two edges, b/c = 5.5 at a/c = 4.45 reads the same value.
    EXPECT_NEAR(std::get<Single>(anchoredPartEta(FixedEdges::Three, 3.2f, 5.0f)), 12.56, 1e-5);
    EXPECT_NEAR(std::get<Single>(anchoredPartEta(FixedEdges::Two, 5.5f, 4.45f)), 12.56, 1e-5);
}

// Zero and negative lengths, forces and stresses are refused alike, each with its field's message.
TEST(PlateCases, InputsMustBeAboveZero)
{
    // Zero and a negative value run through the same rows, and each field is tested with the
    // others left valid, so each message is tied to one field.
    for (const Single bad : {0.0f, -10.0f}) {
        const std::pair<Thickness, const char*> cases[] = {
            {cantileverInTension(bad, 60, 50, kSt3), "Musisz okreslić szerokość pasa blachy (bs)!"},
            {cantileverInTension(120, bad, 50, kSt3), "Musisz okreslić długość wspornika (ca)!"},
            {cantileverInTension(120, 60, bad, kSt3), "Musisz okreslić siłę w kotwie!"},
            {cantileverInCompression(bad, 5, 2, kSt3), "Musisz podać długość wspornika!"},
            {cantileverInCompression(100, bad, 2, kSt3), "Musisz podać naprężenia na końcu wspornika!"},
            {cantileverInCompression(100, 5, bad, kSt3), "Musisz podać naprężenia na początku wspornika!"},
            {supportedPart(SupportedEdges::Three, {400, 300, bad}, kSt3), "Musisz okreslić naprężenia pod blachą!"},
            {supportedPart(SupportedEdges::Three, {static_cast<Integer>(bad), 300, 4}, kSt3),
             "Musisz okreslić długość podpartego fragmentu blachy!"},
            {supportedPart(SupportedEdges::Three, {400, static_cast<Integer>(bad), 4}, kSt3),
             "Musisz okreslić szrokość podpartego fragmentu blachy!"},
            {plateUnderColumn(21, bad, kSt3), "Musisz okreslić naprężenia pod blachą!"},
            {anchoredPart(FixedEdges::Three, {250, 150, 100, bad}, kSt3), "Musisz okreslić siłę w kotwie!"},
            {anchoredPart(FixedEdges::Two, {static_cast<Integer>(bad), 150, 100, 40}, kSt3),
             "Musisz okreslić szrokość podpartego fragmentu blachy!"},
            {anchoredPart(FixedEdges::Two, {250, static_cast<Integer>(bad), 100, 40}, kSt3),
             "Musisz okreslić położenie kotwy (wymiar a)!"},
            {anchoredPart(FixedEdges::Three, {250, 150, static_cast<Integer>(bad), 40}, kSt3),
             "Musisz okreslić położenie kotwy (wymiar c)!"},
        };
        // Streaming bad names which of the two passes failed.
        for (const auto& [computed, message] : cases) EXPECT_EQ(refusal(computed), message) << bad;
    }
    // Profile numbers are 1-based (21 is kColumnProfiles[20], HEB 400), so 0 means no profile
    // chosen and is refused.
    EXPECT_EQ(refusal(plateUnderColumn(0, 6, kSt3)), "Musisz wybrać profil słupa");
}

TEST(PlateCases, ANegativeUserStrengthFailsLikeTheRuntimesSquareRoot)
{
    try {
        // A strength of -205 makes the square root's argument negative: 50 000 * 60 / (-205 * 120)
        // < 0. Unlike zero or negative inputs, this throws instead of returning a refusal.
        cantileverInTension(120, 60, 50, -205);
        FAIL() << "no failure";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 5);
    }
}

TEST(PlateCases, ColumnProfiles)
{
    ASSERT_EQ(kColumnProfiles.size(), 25u);
    EXPECT_STREQ(kColumnProfiles[0].name, "IPE 80");
    // Index 18 is 0-based here, while plateUnderColumn numbers the same list from 1.
    EXPECT_STREQ(kColumnProfiles[18].name, "HEB <=300");
    EXPECT_EQ(kColumnProfiles[18].h, 300);
    EXPECT_STREQ(kColumnProfiles[24].name, "HEB 600");
    EXPECT_FLOAT_EQ(kColumnProfiles[24].k, 9.1f);
    // IPE 80: 1.7 sqrt(10 * 80 * 46 / (8 * 205))
    EXPECT_NEAR(thickness(plateUnderColumn(1, 10, kSt3)), 8.0527, 1e-3);
}

// The tables of the plate cases entry by entry, as the standard prints them.

// Table B.2: alpha by r = b / l for parts supported on four, three and two edges; no value where
// the table has none.
TEST(PlateCaseTables, EveryCoefficientOfTableB2)
{
    // Every tabulated alpha is positive, so -1 cannot be mistaken for an entry.
    constexpr double none = -1;
    const std::array<Single, 12> r = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.5f, 2.0f};
    const struct {
        SupportedEdges edges;
        std::array<double, 12> alpha;
    } rows[] = {
        {SupportedEdges::Four, {none, none, 0.354, 0.414, 0.466, 0.506, 0.537, 0.556, none, none, none, none}},
        {SupportedEdges::Three, {0.488, 0.595, 0.661, 0.697, 0.714, 0.720, 0.721, 0.719, 0.718, 0.714, 0.711, 0.707}},
        {SupportedEdges::Two, {none, none, 0.795, 0.914, 1.008, 1.084, 1.139, 1.187, none, none, none, none}},
    };
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto alpha = supportedPartAlpha(row.edges, r[i]);
            SCOPED_TRACE("edges " + std::to_string(static_cast<int>(row.edges)) + ", r = " + std::to_string(r[i]));
            if (row.alpha[i] == none) {
                EXPECT_FALSE(alpha);
            } else {
                ASSERT_TRUE(alpha);
                // Tabulated ratios must return their entry as is, so single-precision equality is
                // used rather than a tolerance.
                EXPECT_FLOAT_EQ(*alpha, static_cast<Single>(row.alpha[i]));
            }
        }
    }
}

// The 25 column profiles of the case under a column: name, k, h and bf [mm].
TEST(PlateCaseTables, EveryColumnProfile)
{
    const struct {
        const char* name;
        double k;
        int h, bf;
    } profiles[] = {
        {"IPE 80", 8, 80, 46},     {"IPE 100", 8, 100, 55},   {"IPE 120", 8, 120, 64},   {"IPE 140", 8, 140, 73},
        {"IPE 160", 8, 160, 82},   {"IPE 180", 8, 180, 91},   {"IPE 200", 8, 200, 100},  {"IPE 220", 8, 220, 110},
        {"IPE 240", 8, 240, 120},  {"IPE 270", 8, 270, 135},  {"IPE 300", 8, 300, 150},  {"IPE 330", 8, 330, 160},
        {"IPE 360", 8, 360, 170},  {"IPE 400", 8, 400, 180},  {"IPE 450", 8, 450, 190},  {"IPE 500", 8, 500, 200},
        {"IPE 550", 8, 550, 210},  {"IPE 600", 8, 600, 220},  {"HEB <=300", 7, 300, 300}, {"HEB 360", 7.1, 360, 300},
        {"HEB 400", 7.4, 400, 300}, {"HEB 450", 7.8, 450, 300}, {"HEB 500", 8.1, 500, 300}, {"HEB 550", 8.6, 550, 300},
        {"HEB 600", 9.1, 600, 300},
    };
    // Checking the size first keeps the loop's index into kColumnProfiles in range.
    ASSERT_EQ(kColumnProfiles.size(), std::size(profiles));
    for (std::size_t i = 0; i < std::size(profiles); ++i) {
        SCOPED_TRACE(profiles[i].name);
        const ColumnProfile& p = kColumnProfiles[i];
        EXPECT_STREQ(p.name, profiles[i].name);
        EXPECT_FLOAT_EQ(p.k, static_cast<Single>(profiles[i].k));
        EXPECT_EQ(p.h, profiles[i].h);
        EXPECT_EQ(p.bf, profiles[i].bf);
    }
}

// The plate steels: the list's entry, fd [MPa] and the thickness limit [mm].
TEST(PlateCaseTables, EveryPlateSteel)
{
    const struct {
        const char* name;
        double fd;
        int limit;
    } steels[] = {
        {"St0S", 175, 40},
        {"St3SX,St3SY,St3S,St3V,St3W", 205, 40},
        {"St4VX,St4VY,St4V,St4W", 225, 40},
        {"18G2,18G2A", 295, 30},
        {"18G2AV", 360, 30},
    };
    // Checking the size first keeps the loop's index into kPlateSteels in range.
    ASSERT_EQ(kPlateSteels.size(), std::size(steels));
    for (std::size_t i = 0; i < std::size(steels); ++i) {
        SCOPED_TRACE(steels[i].name);
        EXPECT_STREQ(kPlateSteels[i].name, steels[i].name);
        EXPECT_FLOAT_EQ(kPlateSteels[i].fd, static_cast<Single>(steels[i].fd));
        EXPECT_EQ(kPlateSteels[i].limit, steels[i].limit);
    }
    // The list's extra entry for a steel whose fd, limit and name the user gives.
    EXPECT_STREQ(kUserPlateSteelEntry, "inna stal");
}

TEST(ThicknessRule, RoundsAndAppliesTheGradesLimits)
{
    struct Row {
        Single t;
        int grade;
        Integer expected;
        const char* refusal;
    };
    // The rows show the rounding: a value is rounded half up, and the rounded value is compared
    // with the grade's listed limit. Above that limit, grades 1 and 3 refuse; grade 2 accepts up
    // to 100. Grades 4 and 5 scale the unrounded value by fd / (fd - 10) and refuse above 50. So
    // 30.4 at grade 5 rounds to 30 and stays 30, while 30.6 rounds to 31 and is scaled to 31.47,
    // giving 31.
    const Row rows[] = {
        {12.5f, 1, 13, ""},
        {12.49f, 1, 12, ""},
        {0.4f, 1, 0, ""},
        {40, 1, 40, ""},
        {40.4f, 1, 40, ""},
        {40.5f, 1, 0, "Dla stali St0 max. grubość elementu wynosi 40 mm"},
        {41, 1, 0, "Dla stali St0 max. grubość elementu wynosi 40 mm"},
        {41, 2, 41, ""},
        {100, 2, 100, ""},
        {100.5f, 2, 0, "Dla stali St3.. max. grubość elementu wynosi 100 mm"},
        {101, 2, 0, "Dla stali St3.. max. grubość elementu wynosi 100 mm"},
        {41, 3, 0, "Dla stali St4.. max. grubość elementu wynosi 40 mm"},
        {37.04f, 3, 37, ""},
        // 49 > 30: 48.6 * 295 / 285 = 50.3
        {48.6f, 4, 50, ""},
        // 49.4 * 295 / 285 = 51.1
        {49.4f, 4, 0, "Dla stali St18G2.. max. grubość elementu wynosi 50 mm"},
        {50.6f, 4, 0, "Dla stali St18G2.. max. grubość elementu wynosi 50 mm"},
        // 30.6 * 360 / 350 = 31.5
        {30.6f, 5, 31, ""},
        {30.4f, 5, 30, ""},
        // Each grade's own limit decides: the thickness at it stands, the next is refused or
        // scaled: 31 * 295 / 285 = 32.1, 35 * 360 / 350 = 36.0, 49 * 360 / 350 = 50.4,
        // 50 * 360 / 350 = 51.4.
        {30, 4, 30, ""},
        {31, 4, 32, ""},
        {30, 5, 30, ""},
        {35, 5, 36, ""},
        {49, 5, 50, ""},
        {50, 5, 0, "Dla stali St18G2.. max. grubość elementu wynosi 50 mm"},
        {40, 3, 40, ""},
    };
    for (const Row& row : rows) {
        const auto& steel = kPlateSteels[static_cast<std::size_t>(row.grade - 1)];
        const RoundedThickness r = thicknessRule(row.t, row.grade, steel.fd, steel.limit, "");
        EXPECT_EQ(r.t, row.expected) << row.t << " grade " << row.grade;
        EXPECT_EQ(r.refusal, row.refusal) << row.t << " grade " << row.grade;
    }
    // A user steel over its limit is refused rather than scaled: 25.5 rounds to 26 > 25. The
    // message is built from the given name and limit, without spaces around them.
    const RoundedThickness user = thicknessRule(25.5f, kUserPlateSteel, 300, 25, "S355");
    EXPECT_EQ(user.t, 0);
    EXPECT_EQ(user.refusal, "Dla stali S355max. grubość elementu wynosi25 mm");
    EXPECT_EQ(thicknessRule(25.4f, kUserPlateSteel, 300, 25, "S355").t, 25);
}

TEST(ThicknessRule, AThicknessBeyondAWholeNumberIsAnOverflow)
{
    try {
        // 1e6 mm is far beyond what the Integer result can hold, so rounding fails with a runtime
        // error rather than a refusal.
        thicknessRule(1e6f, 2, 205, 40, "");
        FAIL() << "no failure";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 6);
    }
}

}  // namespace
}  // namespace morvo
