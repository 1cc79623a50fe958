#pragma once

#include "runtime/basic_types.h"

#include <optional>
#include <vector>

namespace morvo {

// The digitised design charts of a plate part fixed on three or two edges and loaded by one
// anchor: the coefficient eta against a/c, one curve per value of b/c.

// A point of a curve (a/c: eta). At a step the segment that ends here ends at `left` and the
// segment that starts here starts at `right`; elsewhere both are the same value.
struct ChartPoint {
    constexpr ChartPoint(Single ac, Single eta) : ac(ac), left(eta), right(eta) {}
    constexpr ChartPoint(Single ac, Single left, Single right) : ac(ac), left(left), right(right) {}
    Single ac;
    Single left;
    Single right;
};

// A curve named by ten times its b/c. A curve with a constant left end keeps the value of its
// first point for every a/c to the left of it; other curves have no value outside their points.
struct ChartCurve {
    Integer number;
    bool constantLeftEnd;
    std::vector<ChartPoint> points;
};

struct DesignChart {
    const char* name;                 // "B.2", "B.3"
    std::vector<ChartCurve> curves;   // in rising b/c
};

// Plate part fixed on three edges (case 5.1) and on two edges (case 5.2).
const DesignChart& chartB2();
const DesignChart& chartB3();

// The upper border of both charts, which every curve reaches at its last point.
inline constexpr Single kChartTop = 12.56f;

// eta of the named curve at a/c = y; nothing where the curve has no value or the chart has no
// such curve.
std::optional<Single> chartValue(const DesignChart& chart, Integer curve, Single y);

}  // namespace morvo
