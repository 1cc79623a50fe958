/*
 * Checks that QtRenderer maps a canvas's user window onto the pixels of the image it renders, and
 * that SavePicture writes a bitmap whose pixel size is the canvas size divided by kTwipsPerPixel.
 */
#include "canvas/picture_renderer.h"
#include "qt/qt_renderer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

bool dark(const Rgb& pixel) { return pixel.red < 100 && pixel.green < 100 && pixel.blue < 100; }

TEST(QtRenderer, MapsTheUserWindowOntoThePixels)
{
    Canvas canvas;
    canvas.setSize(100 * kTwipsPerPixel, 50 * kTwipsPerPixel);
    canvas.Scale(-50, 25, 50, -25);   // origin in the middle, y upwards
    canvas.Line(-40, 10, 40, 10);     // 15 pixels above the middle
    canvas.FillStyle = Canvas::Fill::Solid;
    canvas.FillColor = QBColor(12);
    canvas.ForeColor = QBColor(12);
    canvas.Circle(30, -15, 4);        // red disc at pixel (80, 40)

    const RgbImage image = QtRenderer().render(canvas, 100, 50);
    // The line drawn at y = 10 lies on pixel row 15 and crosses column 50; row 35, the mirror row
    // below the middle, has no ink.
    EXPECT_TRUE(dark(image.at(50, 15)));
    EXPECT_FALSE(dark(image.at(50, 35)));
    EXPECT_EQ(image.at(80, 40), (Rgb{255, 0, 0}));
    // An untouched corner stays white, so the background is white.
    EXPECT_EQ(image.at(5, 45), (Rgb{255, 255, 255}));
}

TEST(QtRenderer, SavePictureWritesTheCanvasAtItsPixelSize)
{
    test::TempDir dir;
    Canvas canvas;
    canvas.setSize(60 * kTwipsPerPixel, 30 * kTwipsPerPixel);
    canvas.Box(0, 0, 450, 225);
    SavePicture(canvas, dir / "rys.bmp", QtRenderer());
    const std::string bytes = test::readBytes(dir / "rys.bmp");
    ASSERT_GE(bytes.size(), 54u);
    // Only the low bytes of the width at 18 and the height at 22 are checked, which is enough for
    // 60 and 30.
    EXPECT_EQ(static_cast<unsigned char>(bytes[18]), 60);
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 30);
}

}  // namespace
}  // namespace morvo
