/*
 * Tests prepareDrawingState, which turns device capabilities, margins in inches, a starting page
 * number and a characters-per-line value into scales, margins, pens and an initial font, and
 * applyDrawingState, which puts that state on a device and fills in the line metrics. The printer
 * helper builds capabilities for one resolution on both axes.
 */
#include "print/drawing_state.h"

#include "device/recording/recording_device.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvo::print {
namespace {

using device::DeviceCaps;

// The physical size in millimetres is truncated from pixels over dpi: 4800 pixels at 600 dpi gives
// 203 mm. A colours value of -1 is the default.
DeviceCaps printer(int dpi, int pixelsX, int pixelsY, int offsetX = 0, int offsetY = 0, int colours = -1)
{
    return {offsetX, offsetY, static_cast<int>(pixelsX * 25.4 / dpi), static_cast<int>(pixelsY * 25.4 / dpi),
            pixelsX, pixelsY, dpi, dpi, colours};
}

TEST(DrawingState, PixelsPerMillimetre)
{
    // For the clipboard the scale is 1920 pixels over 508 mm, times 1.2, about 4.535, so a 100 mm
    // line truncates to 453 pixels; a metafile uses 96 dpi, about 3.78.
    const auto clipboard = prepareDrawingState(device::referenceScreen(), true, {0, 0, 0}, 1, -2);
    EXPECT_NEAR(clipboard.pixelsPerMmX, 1920.0 / 508 * 1.2, 1e-9);
    EXPECT_EQ(std::trunc(100 * clipboard.pixelsPerMmX), 453);  // a 100 mm line

    const auto metafile = prepareDrawingState(device::referenceScreen(), false, {0, 0, 0}, 1, -2);
    EXPECT_NEAR(metafile.pixelsPerMmX, 96 / 25.4, 1e-9);
    EXPECT_NEAR(metafile.pixelsPerMmY, 96 / 25.4, 1e-9);
}

TEST(DrawingState, Margins)
{
    struct Case {
        const char* name;
        DeviceCaps caps;
        Margins margins;
        int left, right, top;
    };
    // A margin is inches times dpi less the printer's offset: 1.0 × 600 − 100 = 500. Halves round
    // away from zero (0.5 × 75 = 37.5 gives 38), a negative margin means half an inch (300 at 600
    // dpi), and 5 inches at 96 dpi is 480, beyond the 400-pixel page, so 0.
    const Case table[] = {
        {"offset taken off", printer(600, 4800, 6800, 100, 50), {1.0, 0.5, 1.0}, 500, 200, 550},
        {"negative is half an inch", printer(600, 4800, 6800), {-1, 0.5, -0.2}, 300, 300, 300},
        {"halves round away from zero", printer(75, 600, 800), {0.5, 0.5, 0.5}, 38, 38, 38},
        {"beyond the page is 0", printer(96, 400, 300), {5.0, 0.5, 4.0}, 0, 48, 0},
        {"offset beyond the margin is 0", printer(600, 4800, 6800, 400, 400), {0.5, 0.5, 0.5}, 0, 0, 0},
        {"metafile output has none", device::referenceScreen(), {0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        const auto state = prepareDrawingState(c.caps, false, c.margins, 1, -2);
        EXPECT_EQ(state.initial_x, c.left);
        EXPECT_EQ(state.marginRight, c.right);
        EXPECT_EQ(state.initial_y, c.top);
    }
}

TEST(DrawingState, PenWidthsAndColours)
{
    const auto screen = prepareDrawingState(device::referenceScreen(), false, {0, 0, 0}, 1, -2);
    EXPECT_EQ(screen.GRUB[2], 0);
    // Screen pens are width 0, the thinnest. At 600 dpi, 0.2 mm is 4.72 pixels and becomes 4; at
    // 300 dpi, 0.4 mm likewise gives 4.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(screen.pen(i).width, 0) << i;  // thinnest line
    EXPECT_EQ(screen.pen(2).colour, 0xFF0000u);
    EXPECT_EQ(screen.pen(3).colour, 0x00BB00u);
    EXPECT_EQ(screen.pen(7).colour, 0x904000u);

    const auto colour = prepareDrawingState(printer(600, 4800, 6800), false, {1, 0.5, 1}, 1, -2);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(colour.pen(i).width, 4) << i;  // 0.2 mm everywhere
    EXPECT_EQ(colour.pen(4).colour, 0x0000FFu);

    // A device with 1 or 2 colours gets black pens whose 0.05 mm width, 0 pixels at 300 dpi, is
    // raised to 1.
    for (int colours : {1, 2}) {
        const auto mono = prepareDrawingState(printer(300, 2400, 3400, 0, 0, colours), false, {1, 0.5, 1}, 1, -2);
        EXPECT_EQ(mono.pen(6), (device::PenSpec{1, 0}));  // 0.05 mm is 0 pixels: at least 1
        EXPECT_EQ(mono.pen(3), (device::PenSpec{4, 0}));  // 0.4 mm
        EXPECT_EQ(mono.HCOL[5], 0u);
    }
}

TEST(DrawingState, InitialFontFromCharactersPerLine)
{
    struct Case {
        const char* name;
        DeviceCaps caps;
        long j_c;
        int height, width;
    };
    // The last argument is the characters-per-line value; the other tests pass -2.
    const Case table[] = {
        {"100 characters on 4000 pixels at 600 dpi", printer(600, 4000, 6800), 100, -70, 39},
        {"wide pitch is capped at 3.6 mm", printer(600, 8000, 6800), 82, 85, 0},
        {"80 or less: one point at 600 dpi", printer(600, 4000, 6800), 80, -8, 0},
        {"one point on the reference screen", device::referenceScreen(), 30, -1, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        const auto state = prepareDrawingState(c.caps, false, {0, 0, 0}, 1, c.j_c);
        EXPECT_EQ(state.initialFont.height, c.height);
        EXPECT_EQ(state.initialFont.width, c.width);
        EXPECT_EQ(state.initialFont.face, "Courier New CE");
        EXPECT_EQ(state.initialFont.weight, 400);
    }
}

TEST(DrawingState, UsableAreaFromTheInitialFontsLineHeight)
{
    const DeviceCaps caps = printer(600, 4800, 6800, 100, 100);
    // One-inch margins at 600 dpi less the 100-pixel offset give 500 left and top; half an inch
    // gives 200 right. max_y takes the 500 twice and one line height of 8 off the page height.
    auto state = prepareDrawingState(caps, false, {1.0, 0.5, 1.0}, 7, 30);
    device::FixedPitchMeasurer measurer;
    device::RecordingDevice device(caps, measurer);
    applyDrawingState(state, device);

    EXPECT_EQ(state.line_height, 8);  // a 1-point font of 8 pixels
    EXPECT_EQ(state.line_width, 4800 - 500 - 200);
    EXPECT_EQ(state.max_y, 6800 - 2 * 500 - 8);
    EXPECT_EQ(state.pageCounter, 7);
    EXPECT_EQ(device.currentPosition(), (device::Point{500, 500}));

    // Anything drawn after applyDrawingState uses the initial font, colour 0, left alignment and
    // pen 1.
    device.textOut("x");
    const auto& drawn = device.drawings().back();
    EXPECT_EQ(drawn.font, state.initialFont);
    EXPECT_EQ(drawn.textColour, 0u);
    EXPECT_EQ(drawn.align, device::TextAlign::Left);
    device.polyline(std::vector<device::Point>{{0, 0}, {1, 1}});
    EXPECT_EQ(device.drawings().back().pen, state.pen(1));
}

}  // namespace
}  // namespace morvo::print
