#include "qt/qt_renderer.h"
#include "report/case_sketch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvo {
namespace {

// The hatch of a compressed zone that covers most of the plate, rendered at the size of the
// saved sketch, leaves no white pixel inside the zone.
TEST(CaseSketchPixels, ALargeCompressedZoneIsHatchedWithoutGaps)
{
    MorvoK k;
    ReportText report;
    k.Nr_przyp = 1;
    k.Lx_cm = 120;
    k.Ly_cm = 80;
    // Zone 2 at orientation 1: the neutral axis crosses the plate low, from A (-600, -300) to
    // B (600, -250); the zone reaches the edge y = +400.
    k.Typ_strefy[1] = 2;
    k.Typ_orient[1] = 1;
    k.XA[1] = -60;
    k.YA[1] = -30;
    k.XB[1] = 60;
    k.YB[1] = -25;
    Canvas picture;
    picture.setSize(kCaseSketchWidth, kCaseSketchHeight);
    Szkic_przypadku(picture, k, report);

    const int width = static_cast<int>(std::lround(kCaseSketchWidth / kTwipsPerPixel));
    const int height = static_cast<int>(std::lround(kCaseSketchHeight / kTwipsPerPixel));
    const RgbImage image = QtRenderer().render(picture, width, height);
    const UserWindow w = picture.window();
    const auto pixel = [&](double xMm, double yMm) {
        return image.at(static_cast<int>((xMm - w.left) / w.width * width),
                        static_cast<int>((yMm - w.top) / w.height * height));
    };
    const Rgb white{255, 255, 255};
    int inside = 0;
    // Inside the zone, clear of the outline, the axis, the points and the centre lines.
    for (double x = -560; x <= 560; x += 5)
        for (double y = -180; y <= 370; y += 5) {
            if (std::fabs(x) < 15 || std::fabs(y) < 15) continue;
            if (std::hypot(x + 600, y + 300) < 60 || std::hypot(x - 600, y + 250) < 60) continue;
            ++inside;
            EXPECT_NE(pixel(x, y), white) << x << ", " << y;
        }
    EXPECT_GT(inside, 1000);
}

}  // namespace
}  // namespace morvo
