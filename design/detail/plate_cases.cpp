/*
 * Computes the required base-plate thickness for each plate case from validated inputs and the
 * steel's fd. Each case first checks its inputs in a fixed order and returns the first failing
 * check's message; otherwise it evaluates its formula. Cases 3.x interpolate a coefficient from a
 * row of table B.2, and cases 5.x read eta from a chart, interpolating between its curves.
 * thicknessRule then turns a computed thickness into whole millimetres under the grade's limits.
 * root raises RuntimeError instead of letting a negative argument become NaN.
 */
#include "detail/plate_cases.h"

#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <limits>

namespace morvo {

namespace {

// Grade 2 may exceed its listed limit up to this thickness, the 100 mm named in its message.
constexpr Integer kSt3Limit = 100;
// Grades 4 and 5 may exceed their listed limit up to this thickness, the 50 mm named in their
// message.
constexpr Integer kLowAlloyLimit = 50;

// A square root whose argument must not be negative, as the runtime's own.
double root(double value)
{
    if (value < 0) throw RuntimeError(ErrorCode::InvalidCall, "square root of a negative number");
    return std::sqrt(value);
}

// The nearest whole millimetre, halves upwards.
Integer wholeMillimetres(Single t) { return toInteger(Int(static_cast<double>(t) + 0.5)); }

// One row of table B.2: the tabulated ratios r and the coefficients.
struct AlphaRow {
    std::vector<Single> r;
    std::vector<Single> alpha;
    const char* belowMessage;
    const char* aboveMessage;
};

// The rows are static, so they are built on the first call and shared. SupportedEdges::Two breaks
// out of the switch to the final return.
const AlphaRow& alphaRow(SupportedEdges edges)
{
    static const AlphaRow four{{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
                               {0.354f, 0.414f, 0.466f, 0.506f, 0.537f, 0.556f},
                               "Zbyt długi fragment balchy (l/b>2)!",
                               "Zbyt szeroki fragment balchy (b/l>2)!"};
    static const AlphaRow three{{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.5f, 2.0f},
                                {0.488f, 0.595f, 0.661f, 0.697f, 0.714f, 0.720f, 0.721f, 0.719f, 0.718f,
                                 0.714f, 0.711f, 0.707f},
                                "Zbyt długi fragment balchy (b/l<0.3)!",
                                "Zbyt szeroki fragment balchy (b/l>2)!"};
    static const AlphaRow two{{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
                              {0.795f, 0.914f, 1.008f, 1.084f, 1.139f, 1.187f},
                              "Zbyt długi fragment balchy (b/l<0.5)!",
                              "Zbyt szeroki fragment balchy (b/l>1)!"};
    switch (edges) {
    case SupportedEdges::Four: return four;
    case SupportedEdges::Three: return three;
    case SupportedEdges::Two: break;
    }
    return two;
}

// The limits and the curves of the chart of a fixed plate part.
struct ChartCase {
    const DesignChart& chart;
    Single highestX, lowestY, highestY;
    const char* aboveX;
    const char* belowY;
    const char* aboveY;
};

// Three fixed edges read chart B.2; every other value reads chart B.3.
ChartCase chartCase(FixedEdges edges)
{
    if (edges == FixedEdges::Three)
        return {chartB2(), 3.2f, 0.2f, 7.0f,
                "Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>3.2)!",
                "Morvo za blisko podparcia - poza zakresem ważności wzoru (a/c<0.2)!",
                "Morvo za blisko podparcia\r\nlub zbyt długi fragment blachy (a/c>7)!"};
    return {chartB3(), 5.5f, 0.1f, 12.25f,
            "Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>5.5)!",
            "Morvo za blisko podparcia - poza zakresem ważności wzoru (a/c<0.1)!",
            "Morvo za blisko podparcia\r\nlub zbyt długi fragment blachy (a/c>12.25)!"};
}

// A curve's number is ten times its b/c ratio, so number 25 stands for b/c = 2.5.
Single curveRatio(const ChartCurve& curve) { return static_cast<Single>(curve.number / 10.0); }

}  // namespace

// A rounded thickness within the grade's listed limit is accepted for any grade. Only a thickness
// above that limit reaches the grade rules below.
RoundedThickness thicknessRule(Single t, int grade, Single fd, Integer limit, const std::string& userName)
{
    Integer rounded = wholeMillimetres(t);
    if (rounded <= limit) return {rounded, {}};
    switch (grade) {
    case 1: return {0, "Dla stali St0 max. grubość elementu wynosi 40 mm"};
    case 2:
        if (rounded <= kSt3Limit) return {rounded, {}};
        return {0, "Dla stali St3.. max. grubość elementu wynosi 100 mm"};
    case 3: return {0, "Dla stali St4.. max. grubość elementu wynosi 40 mm"};
    // For grades 4 and 5, the thickness is recomputed with fd reduced by 10 and rounded again. For
    // t = 32 and fd = 295 with limit 30: 32 exceeds 30, and 32·295/285 = 33.1 rounds to 33, which
    // is accepted because it is at most 50.
    case 4:
    case 5:
        if (rounded <= kLowAlloyLimit) {
            rounded = wholeMillimetres(static_cast<Single>(t * fd / (fd - 10)));
            if (rounded <= kLowAlloyLimit) return {rounded, {}};
        }
        return {0, "Dla stali St18G2.. max. grubość elementu wynosi 50 mm"};
    default:
        return {0, "Dla stali " + userName + "max. grubość elementu wynosi" + std::to_string(limit) + " mm"};
    }
}

Thickness cantileverInTension(Single bs, Single ca, Single S, Single fd)
{
    if (bs <= 0) return "Musisz okreslić szerokość pasa blachy (bs)!";
    if (ca <= 0) return "Musisz okreslić długość wspornika (ca)!";
    if (S <= 0) return "Musisz okreslić siłę w kotwie!";
    // The factor 1000 turns kN into N. For S = 10, ca = 50, fd = 205, bs = 100: sqrt(500000/20500)
    // = 4.94, so t = 10.9.
    return static_cast<Single>(2.2 * root(1000.0 * S * ca / (static_cast<double>(fd) * bs)));
}

Thickness cantileverInCompression(Single L, Single sigmaEdge, Single sigmaColumn, Single fd)
{
    if (L <= 0) return "Musisz podać długość wspornika!";
    if (sigmaEdge <= 0) return "Musisz podać naprężenia na końcu wspornika!";
    if (sigmaColumn <= 0) return "Musisz podać naprężenia na początku wspornika!";
    // The bending moment of the trapezoidal pressure over the cantilever, per unit width; the
    // branch depends on which end carries the larger stress. For L = 50, sigmaEdge = 10,
    // sigmaColumn = 4: M = 2500·(6/3 + 2) = 10000, so t = sqrt(60000/205) = 17.1.
    const Single M = sigmaEdge >= sigmaColumn ? L * L * ((sigmaEdge - sigmaColumn) / 3 + sigmaColumn / 2)
                                              : L * L * ((sigmaColumn - sigmaEdge) / 6 + sigmaEdge / 2);
    return static_cast<Single>(root(6.0 * M / fd));
}

std::optional<Single> supportedPartAlpha(SupportedEdges edges, Single r)
{
    const AlphaRow& row = alphaRow(edges);
    // The ends of the row are inclusive. At r equal to the last ratio the loop finds no larger
    // entry, and the last coefficient is returned.
    if (r < row.r.front() || r > row.r.back()) return std::nullopt;
    for (std::size_t i = 0; i + 1 < row.r.size(); ++i) {
        // Linear interpolation in the first interval whose upper ratio exceeds r. For the
        // four-edge row at r = 0.75: 0.466 + 0.040·0.5 = 0.486.
        if (r < row.r[i + 1])
            return row.alpha[i] + (row.alpha[i + 1] - row.alpha[i]) * (r - row.r[i]) / (row.r[i + 1] - row.r[i]);
    }
    return row.alpha.back();
}

Thickness supportedPart(SupportedEdges edges, const SupportedPart& part, Single fd)
{
    if (part.sigma <= 0) return "Musisz okreslić naprężenia pod blachą!";
    if (part.l <= 0) return "Musisz okreslić długość podpartego fragmentu blachy!";
    if (part.b <= 0) return "Musisz okreslić szrokość podpartego fragmentu blachy!";
    // Because l < b is refused, r = b/l never exceeds 1 below.
    if (part.l < part.b) return kLengthBelowWidth;
    const Single r = static_cast<Single>(part.b) / static_cast<Single>(part.l);
    const AlphaRow& row = alphaRow(edges);
    if (r < row.r.front()) return row.belowMessage;
    if (r > row.r.back()) return row.aboveMessage;
    // The range checks above match those in supportedPartAlpha, so the optional holds a value
    // here. t = alpha·l·sqrt(sigma/fd).
    const Single alphaL = *supportedPartAlpha(edges, r) * static_cast<Single>(part.l);
    return static_cast<Single>(alphaL * root(static_cast<double>(part.sigma) / fd));
}

// Each entry gives name, k, h and bf. The form's profile numbers index this table from 1.
const std::array<ColumnProfile, 25> kColumnProfiles = {{
    {"IPE 80", 8, 80, 46},       {"IPE 100", 8, 100, 55},     {"IPE 120", 8, 120, 64},
    {"IPE 140", 8, 140, 73},     {"IPE 160", 8, 160, 82},     {"IPE 180", 8, 180, 91},
    {"IPE 200", 8, 200, 100},    {"IPE 220", 8, 220, 110},    {"IPE 240", 8, 240, 120},
    {"IPE 270", 8, 270, 135},    {"IPE 300", 8, 300, 150},    {"IPE 330", 8, 330, 160},
    {"IPE 360", 8, 360, 170},    {"IPE 400", 8, 400, 180},    {"IPE 450", 8, 450, 190},
    {"IPE 500", 8, 500, 200},    {"IPE 550", 8, 550, 210},    {"IPE 600", 8, 600, 220},
    {"HEB <=300", 7, 300, 300},  {"HEB 360", 7.1f, 360, 300}, {"HEB 400", 7.4f, 400, 300},
    {"HEB 450", 7.8f, 450, 300}, {"HEB 500", 8.1f, 500, 300}, {"HEB 550", 8.6f, 550, 300},
    {"HEB 600", 9.1f, 600, 300},
}};

Thickness plateUnderColumn(int profile, Single sigma, Single fd)
{
    // Profile 0, meaning none chosen, is refused here like any number outside 1..25.
    if (profile < 1 || profile > static_cast<int>(kColumnProfiles.size())) return "Musisz wybrać profil słupa";
    if (sigma <= 0) return "Musisz okreslić naprężenia pod blachą!";
    const ColumnProfile& p = kColumnProfiles[static_cast<std::size_t>(profile - 1)];
    // t = 1.7·sqrt(sigma·h·bf/(k·fd)), with h and bf taken from the chosen profile.
    return static_cast<Single>(1.7 * root(static_cast<double>(sigma) * p.h * p.bf / (static_cast<double>(p.k) * fd)));
}

std::variant<Single, std::string> anchoredPartEta(FixedEdges edges, Single x, Single y)
{
    const ChartCase limits = chartCase(edges);
    // b/c below 1 is refused before the chart's own limits are checked.
    if (x < 1.0f) return "Morvo poza obliczanym fragmentem blachy (b/c<1)!";
    if (x > limits.highestX) return limits.aboveX;
    if (y < limits.lowestY) return limits.belowY;
    if (y > limits.highestY) return limits.aboveY;

    // A b/c on a curve, to the precision of a single, takes that curve alone.
    const auto onCurve = [x](const ChartCurve& curve) {
        // The tolerance scales with x, so the comparison holds equally for small and large ratios.
        return std::fabs(x - curveRatio(curve)) <= 4 * std::numeric_limits<Single>::epsilon() * x;
    };
    const auto& curves = limits.chart.curves;
    std::size_t lower = 0;
    while (lower + 1 < curves.size() && (curveRatio(curves[lower + 1]) <= x || onCurve(curves[lower + 1]))) ++lower;
    constexpr const char* kOutsideCurve = "Stosunek a/c poza zakresem dopuszczonym przez PN";
    const auto eta0 = chartValue(limits.chart, curves[lower].number, y);
    if (!eta0) return kOutsideCurve;
    // x on a curve, or beyond the last curve, takes eta from that curve alone. Otherwise eta is
    // interpolated linearly in x between two curves: between curves 10 and 15, x = 1.2 gives eta0
    // + (eta1 − eta0)·0.4.
    if (lower + 1 == curves.size() || onCurve(curves[lower])) return *eta0;
    const auto eta1 = chartValue(limits.chart, curves[lower + 1].number, y);
    if (!eta1) return kOutsideCurve;
    const Single g0 = curveRatio(curves[lower]), g1 = curveRatio(curves[lower + 1]);
    return static_cast<Single>(*eta0 + (*eta1 - *eta0) * (x - g0) / (g1 - g0));
}

Thickness anchoredPart(FixedEdges edges, const AnchoredPart& part, Single fd)
{
    if (part.S <= 0) return "Musisz okreslić siłę w kotwie!";
    if (part.b <= 0) return "Musisz okreslić szrokość podpartego fragmentu blachy!";
    if (part.a <= 0) return "Musisz okreslić położenie kotwy (wymiar a)!";
    if (part.c <= 0) return "Musisz okreslić położenie kotwy (wymiar c)!";
    // For b = 300 and c = 100, x = 3.0, which is within both charts' limits of 3.2 and 5.5.
    const Single x = static_cast<Single>(part.b) / static_cast<Single>(part.c);
    const Single y = static_cast<Single>(part.a) / static_cast<Single>(part.c);
    const auto eta = anchoredPartEta(edges, x, y);
    if (const auto* refusal = std::get_if<std::string>(&eta)) return *refusal;
    // The case-1 formula with eta standing in for bs/ca. The factor 1000 again turns kN into N.
    return static_cast<Single>(2.2 * root(1000.0 * part.S / (static_cast<double>(fd) * std::get<Single>(eta))));
}

}  // namespace morvo
