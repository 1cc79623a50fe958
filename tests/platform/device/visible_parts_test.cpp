// What of a drawing the painter is handed, worked out by hand for each case.
#include "device/qt/visible_parts.h"

#include <gtest/gtest.h>

namespace morvo::device {
namespace {

// kFar is 2^26. A box from -kFar to +kFar stretches each of three picture pixels over tens of
// millions of units, which checks that whole pixels are kept at such scales.
constexpr int kFar = 1 << 26;

// pixelsInside maps the area back through the box onto the picture and takes every pixel the area
// touches. In the second case the box gives 10 units per pixel, so 120..220 down is 12..22 of the
// picture, which is rows 12 to 21, ten rows.
TEST(VisibleParts, APictureGivesThePixelsThatLandInTheArea)
{
    // picture is the size of the image in pixels, box is where it is drawn, area is the region
    // asked about, and pixels is the expected answer; an empty QRect means no pixel lands in the
    // area.
    struct Case {
        const char* what;
        QSize picture;
        QRectF box, area;
        QRect pixels;
    };
    const Case cases[] = {
        // 10 box pixels to a picture pixel.
        {"its top-left corner", {100, 50}, {0, 0, 1000, 500}, {0, 0, 300, 200}, {0, 0, 30, 20}},
        // 255..355 across is 25.5..35.5 of the picture: whole pixels 25 to 35.
        {"inside, on half pixels", {100, 50}, {0, 0, 1000, 500}, {255, 120, 100, 100}, {25, 12, 11, 10}},
        {"the whole picture", {100, 50}, {10, 10, 200, 100}, {0, 0, 1000, 1000}, {0, 0, 100, 50}},
        {"none of it", {100, 50}, {0, 0, 1000, 500}, {2000, 0, 10, 10}, {}},
        // Its middle third spans 2^26 / 3 pixels on each side of the area.
        {"three pixels blown up", {3, 2}, {-kFar, 0, 2.0 * kFar, 100}, {0, 0, 1000, 100}, {1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pixelsInside(c.picture, c.box, c.area), c.pixels);
    }
}

// boxOf is the reverse mapping. At 10 units per pixel, pixels {25, 12, 11, 10} become 250, 120,
// 110 wide and 100 high.
TEST(VisibleParts, PixelsOfAPictureLandWhereTheyStandInItsBox)
{
    const QRectF box(0, 0, 1000, 500);
    EXPECT_EQ(boxOf({0, 0, 100, 50}, {100, 50}, box), box);
    EXPECT_EQ(boxOf({25, 12, 11, 10}, {100, 50}, box), QRectF(250, 120, 110, 100));
    // Pixel 1 of 3 starts one third of 2·kFar past -kFar and is that third wide. The values are
    // not whole, so they are compared as doubles.
    const QRectF third = boxOf({1, 0, 1, 2}, {3, 2}, {-kFar, 0, 2.0 * kFar, 100});
    EXPECT_DOUBLE_EQ(third.left(), -kFar + 2.0 * kFar / 3);
    EXPECT_DOUBLE_EQ(third.width(), 2.0 * kFar / 3);
    EXPECT_EQ(third.height(), 100);
}

// stretchesInside cuts a polyline to the 100 by 100 square and starts a new stretch each time the
// line comes back in. "out and back" crosses y = 100 at x = 50 and again at x = 60; its top
// segment lies wholly outside and gives nothing.
TEST(VisibleParts, ALineIsCutToItsStretchesInsideTheArea)
{
    using Line = std::vector<QPointF>;
    struct Case {
        const char* what;
        QPolygon line;
        std::vector<Line> stretches;
    };
    const Case cases[] = {
        {"wholly inside", QPolygon({{10, 10}, {50, 50}, {90, 10}}), {{{10, 10}, {50, 50}, {90, 10}}}},
        {"across", QPolygon({{-100, 50}, {200, 50}}), {{{0, 50}, {100, 50}}}},
        {"corner to corner", QPolygon({{-50, -50}, {150, 150}}), {{{0, 0}, {100, 100}}}},
        {"in, then on inside", QPolygon({{-100, 50}, {50, 50}, {50, 80}}), {{{0, 50}, {50, 50}, {50, 80}}}},
        {"out and back", QPolygon({{50, 50}, {50, kFar}, {60, kFar}, {60, 50}}),
         {{{50, 50}, {50, 100}}, {{60, 100}, {60, 50}}}},
        {"beside it", QPolygon({{200, 200}, {300, 300}}), {}},
        {"one point", QPolygon({{50, 50}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Line> stretches;
        // Each QPolygonF is copied into a vector of points so that EXPECT_EQ compares the point
        // sequences.
        for (const QPolygonF& stretch : stretchesInside(c.line, {0, 0, 100, 100}))
            stretches.emplace_back(stretch.begin(), stretch.end());
        EXPECT_EQ(stretches, c.stretches);
    }
}

}  // namespace
}  // namespace morvo::device
