#include "qt/qt_renderer.h"
#include "radial/ring_report_sketches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace morvo {
namespace {

bool isWhite(Rgb p) { return p == Rgb{255, 255, 255}; }
bool isRed(Rgb p) { return p == QBColor(12); }
bool isHatch(Rgb p) { return p == QBColor(7); }

// A sketch rendered at the size the report saves it, read by drawing units (0 to 100 across,
// y downwards).
class RenderedSketch {
public:
    explicit RenderedSketch(const Canvas& canvas)
        : pixels_(static_cast<int>(std::lround(canvas.deviceWidth() / kTwipsPerPixel))),
          image_(QtRenderer().render(canvas, pixels_, pixels_))
    {
    }

    Rgb at(double x, double y) const { return image_.at(pixel(x), pixel(y)); }

    // Whether some pixel within the distance [units] of (x, y) is of the kind.
    bool anyNear(double x, double y, double distance, const std::function<bool(Rgb)>& kind) const
    {
        const int reach = static_cast<int>(std::ceil(distance * pixels_ / kRingSketchUnits));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= reach * reach && kind(image_.at(pixel(x) + dx, pixel(y) + dy))) return true;
        return false;
    }

    // Every pixel of the kind, as the point of its centre in drawing units.
    std::vector<std::pair<double, double>> all(const std::function<bool(Rgb)>& kind) const
    {
        std::vector<std::pair<double, double>> found;
        for (int y = 0; y < pixels_; ++y)
            for (int x = 0; x < pixels_; ++x)
                if (kind(image_.at(x, y))) found.emplace_back(units(x), units(y));
        return found;
    }

private:
    int pixel(double units) const { return static_cast<int>(units / kRingSketchUnits * pixels_); }
    double units(int pixel) const { return (pixel + 0.5) * kRingSketchUnits / pixels_; }

    int pixels_;
    RgbImage image_;
};

constexpr double kCentre = kRingSketchUnits / 2;

double degrees(double angle) { return angle * std::numbers::pi / 180; }

// Rz 600, Rw 200 and five bolts on R = 450 mm: drawn with the outer edge at 48 units, the
// inner at 16, the bolt circle at 36, the bolts at 0°, 72°, ... from the right.
TEST(RingSketchPixels, TheRingItsEdgesAndItsBolts)
{
    MorvoKOK k;
    k.Rz_cm = 60;
    k.Rw_cm = 20;
    k.R_srub_cm = 45;
    k.Liczba_srub = 5;
    Canvas canvas;
    startRingSketch(canvas, kRingSketchMm);
    Szkic_pierscienia(canvas, k);
    const RenderedSketch sketch(canvas);
    const auto polar = [](double radius, double angle) {
        return std::pair{kCentre + radius * std::cos(degrees(angle)), kCentre + radius * std::sin(degrees(angle))};
    };

    std::vector<std::pair<double, double>> bolts;
    for (int i = 0; i < 5; ++i) bolts.push_back(polar(36, 72.0 * i));
    for (const auto& [x, y] : bolts) EXPECT_TRUE(isRed(sketch.at(x, y))) << x << ", " << y;
    for (const auto& [x, y] : sketch.all(isRed)) {
        const bool onABolt = std::any_of(bolts.begin(), bolts.end(), [&](const auto& bolt) {
            return std::hypot(x - bolt.first, y - bolt.second) < 3;
        });
        ASSERT_TRUE(onABolt) << "red at " << x << ", " << y;
    }

    int onTheBoltCircle = 0;
    for (double angle = 0; angle < 360; angle += 10) {
        SCOPED_TRACE(angle);
        const bool clearOfBolts = std::fmod(angle + 10, 72) > 20;
        for (const double edge : {16.0, 48.0}) {
            const auto [x, y] = polar(edge, angle);
            EXPECT_TRUE(sketch.anyNear(x, y, 0.8, std::not_fn(isWhite))) << "edge " << edge;
        }
        if (clearOfBolts) {
            const auto [x, y] = polar(36, angle);
            onTheBoltCircle += sketch.anyNear(x, y, 0.8, std::not_fn(isWhite));
        }
        for (const double clear : {8.0, 24.0, 30.0, 41.0, 45.0, 49.9}) {
            const auto [x, y] = polar(clear, angle);
            EXPECT_TRUE(isWhite(sketch.at(x, y))) << "radius " << clear;
        }
    }
    EXPECT_GT(onTheBoltCircle, 10);  // the dash-dot circle
}

// Rz 600, Rw 200: the ring drawn with the outer edge at 49 units and the inner at 16.33; the
// neutral axis of case 1 at a [cm] lies at 49 a / 60 units from the centre. The ring is hatched
// from its right edge to the axis, the hole left free; the axis is red.
class CaseSketchPixels : public ::testing::TestWithParam<double> {};

TEST_P(CaseSketchPixels, HatchesTheRingBeyondTheAxisOnly)
{
    MorvoKOK k;
    k.Rz_cm = 60;
    k.Rw_cm = 20;
    k.Os_a[1] = GetParam();
    Canvas canvas;
    startRingSketch(canvas, kCaseSketchMm);
    Szkic_przypadku(canvas, k, 1);
    const RenderedSketch sketch(canvas);
    const double R = 49, ri = 49.0 / 3, axis = kCentre + 49 * GetParam() / 60;

    // 29 strokes at equal spacing between the right edge and the axis.
    const double spacing = (kCentre + R - axis) / 30;
    for (const double dy : {-30.0, -8.0, 8.0, 30.0}) {
        SCOPED_TRACE(dy);
        const double y = kCentre + dy, half = std::sqrt(R * R - dy * dy);
        int hatched = 0;
        for (double x = kCentre - half + 1.5; x < kCentre + half - 1.5; x += 0.1) {
            const double fromCentre = std::hypot(x - kCentre, dy);
            if (std::fabs(fromCentre - ri) < 1.5 || std::fabs(x - axis) < 1.5 || std::fabs(x - kCentre) < 1) continue;
            if (fromCentre < ri || x < axis) {
                EXPECT_FALSE(isHatch(sketch.at(x, y))) << "hatched at " << x;
            } else {
                ASSERT_TRUE(sketch.anyNear(x, y, spacing, isHatch)) << "no stroke near " << x;
                ++hatched;
            }
        }
        EXPECT_GT(hatched, 20);
        EXPECT_TRUE(sketch.anyNear(axis, y, 0.8, isRed)) << "the axis";
    }
    for (const auto& [x, y] : sketch.all(isRed)) ASSERT_LT(std::fabs(x - axis), 1) << "red at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(RingReport, CaseSketchPixels, ::testing::Values(12.0, -30.0));

}  // namespace
}  // namespace morvo
