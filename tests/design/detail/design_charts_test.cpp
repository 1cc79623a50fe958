#include "detail/design_charts.h"
#include "detail/plate_cases.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

const DesignChart* const kCharts[] = {&chartB2(), &chartB3()};

std::vector<Integer> curveNumbers(const DesignChart& chart)
{
    std::vector<Integer> numbers;
    for (const ChartCurve& curve : chart.curves) numbers.push_back(curve.number);
    return numbers;
}

TEST(DesignCharts, CurvesOfBothCharts)
{
    EXPECT_EQ(curveNumbers(chartB2()), (std::vector<Integer>{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}));
    EXPECT_EQ(curveNumbers(chartB3()),
              (std::vector<Integer>{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 35, 40, 45, 50, 55}));
}

// The upper border: every curve reaches it at its last point, the curves from b/c = 1.4 on also
// at their first; no value lies above it, and a/c rises along every curve.
TEST(DesignCharts, EveryCurveRunsUpToTheChartsUpperBorder)
{
    for (const DesignChart* chart : kCharts) {
        for (const ChartCurve& curve : chart->curves) {
            const auto& points = curve.points;
            EXPECT_FLOAT_EQ(points.back().left, kChartTop) << chart->name << " " << curve.number;
            if (curve.number >= 14) {
                EXPECT_FLOAT_EQ(points.front().right, kChartTop) << chart->name << " " << curve.number;
            }
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_LE(std::max(points[i].left, points[i].right), kChartTop) << chart->name << " " << curve.number;
                if (i > 0) {
                    EXPECT_LT(points[i - 1].ac, points[i].ac) << chart->name << " " << curve.number;
                }
            }
            EXPECT_EQ(curve.constantLeftEnd, curve.number == 10) << chart->name << " " << curve.number;
        }
    }
}

// A point belongs to the segment that starts there: the lookup gives its right-hand value, and
// at the last point the value that ends the curve.
TEST(DesignCharts, LookupAtEveryTabulatedPointGivesItsValue)
{
    for (const DesignChart* chart : kCharts) {
        for (const ChartCurve& curve : chart->curves) {
            for (std::size_t i = 0; i < curve.points.size(); ++i) {
                const ChartPoint& p = curve.points[i];
                const auto eta = chartValue(*chart, curve.number, p.ac);
                ASSERT_TRUE(eta) << chart->name << " " << curve.number << " at " << p.ac;
                const Single expected = i + 1 == curve.points.size() ? p.left : p.right;
                EXPECT_FLOAT_EQ(*eta, expected) << chart->name << " " << curve.number << " at " << p.ac;
            }
        }
    }
}

// A b/c on a curve takes that curve alone, even where the next curve has no value: at every
// point of every curve the case gives the point's value, for b/c as a ratio of whole millimetres.
TEST(DesignCharts, ABOverCOnACurveReadsThatCurveAlone)
{
    for (const auto& [chart, edges] : {std::pair{&chartB2(), FixedEdges::Three}, {&chartB3(), FixedEdges::Two}}) {
        for (const ChartCurve& curve : chart->curves) {
            for (const int c : {10, 15, 100}) {
                if (curve.number * c % 10 != 0) continue;
                const Single x = static_cast<Single>(curve.number * c / 10) / static_cast<Single>(c);
                for (std::size_t i = 0; i < curve.points.size(); ++i) {
                    const ChartPoint& p = curve.points[i];
                    const auto eta = anchoredPartEta(edges, x, p.ac);
                    const std::string where = std::string(chart->name) + " " + std::to_string(curve.number) + "/" +
                                              std::to_string(c) + " at " + std::to_string(p.ac);
                    ASSERT_TRUE(std::holds_alternative<Single>(eta)) << where;
                    EXPECT_FLOAT_EQ(std::get<Single>(eta), i + 1 == curve.points.size() ? p.left : p.right) << where;
                }
            }
        }
    }
}

TEST(DesignCharts, StepsLeftEndsAndInterpolation)
{
    struct Row {
        const DesignChart& chart;
        Integer curve;
        Single y;
        std::optional<double> eta;
    };
    const Row rows[] = {
        // the step of B.2, curve 1.4, at 1.2 (7.2 / 7.1): 7.6 + (7.2 - 7.6) * 0.95 just left of it
        {chartB2(), 14, 1.2f, 7.1},
        {chartB2(), 14, 1.19f, 7.22},
        {chartB2(), 14, 1.3f, 7.025},
        // the steps of B.3
        {chartB3(), 14, 2.4f, 5.13},
        {chartB3(), 14, 2.3f, 5.15},
        {chartB3(), 16, 2.6f, 5.64},
        {chartB3(), 16, 2.4f, 5.7},
        // constant left ends of the curves 1.0, and no value left of the other curves
        {chartB2(), 10, 0.05f, 5.15},
        {chartB2(), 10, 1.2f, 5.15},
        {chartB2(), 10, 1.3f, 5.1625},
        {chartB3(), 10, 0.1f, 5.13},
        {chartB3(), 10, 1.1f, 4.815},
        {chartB2(), 12, 0.19f, std::nullopt},
        {chartB3(), 55, 4.44f, std::nullopt},
        // no value right of the last point, nor for a curve the chart does not have
        {chartB2(), 32, 5.01f, std::nullopt},
        {chartB2(), 10, 6.91f, std::nullopt},
        {chartB2(), 35, 3.0f, std::nullopt},
        // the readings of the hand-worked cases
        {chartB2(), 24, 1.5f, 10.89},
        {chartB2(), 26, 1.5f, 11.575},
        {chartB2(), 32, 4.0f, 12.29},
        {chartB3(), 28, 2.0f, 9.4},
        {chartB3(), 30, 2.0f, 9.9},
    };
    for (const Row& row : rows) {
        const auto eta = chartValue(row.chart, row.curve, row.y);
        ASSERT_EQ(eta.has_value(), row.eta.has_value()) << row.chart.name << " " << row.curve << " at " << row.y;
        if (row.eta) {
            EXPECT_NEAR(*eta, *row.eta, 1e-4) << row.chart.name << " " << row.curve << " at " << row.y;
        }
    }
}

}  // namespace
}  // namespace morvo
