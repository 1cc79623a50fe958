/*
 * Checks that Canvas records each drawing call as a Shape that holds its figure together with the
 * user window and the pen and fill in force at that call, and that Scale, Print, PrintInline and
 * Cls set the window and the current point. Also checks that encodeBmp writes a 24-bit bitmap byte
 * by byte, and that the file tool reads the output of writeBmp as a Windows bitmap.
 */
#include "canvas/bitmap.h"
#include "canvas/canvas.h"
#include "support/temp_dir.h"
#include "support/tools/missing_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>

namespace morvo {
namespace {

// std::get throws if the shape holds a different figure, so asking for the wrong kind fails the
// test.
template <typename T>
const T& figure(const Shape& shape)
{
    return std::get<T>(shape.figure);
}

TEST(Canvas, RecordsFiguresInUserCoordinatesWithTheirWindowAndPen)
{
    Canvas canvas;
    canvas.setSize(3000, 1500);
    // Gives the window {-100, 50, 200, -100}: left, top, then a width of 200 and a height of -100,
    // since y grows upwards.
    canvas.Scale(-100, 50, 100, -50);
    canvas.ForeColor = QBColor(3);
    canvas.DrawStyle = LineStyle::DashDot;
    canvas.Line(0, 0, 80, 0);
    // Line leaves the current point at its end, so CurrentX becomes 80.
    EXPECT_EQ(canvas.CurrentX, 80);
    canvas.DrawStyle = LineStyle::Solid;
    canvas.DrawWidth = 2;
    canvas.FillStyle = Canvas::Fill::Solid;
    canvas.FillColor = QBColor(12);
    canvas.Circle(10, 20, 5);
    canvas.FillStyle = Canvas::Fill::Transparent;
    // The box is drawn after the fill is set to transparent, so it has no fill, while the circle
    // keeps the solid red fill recorded at its own call.
    canvas.Box(-10, 10, 10, -10);

    const Drawing& drawing = canvas.drawing();
    ASSERT_EQ(drawing.size(), 3u);
    const UserWindow window{-100, 50, 200, -100};
    const auto& line = figure<LineShape>(drawing[0]);
    EXPECT_EQ(drawing[0].window, window);
    EXPECT_EQ(line.to, (Point{80, 0}));
    // QBColor(3) comes out as {0, 128, 128}, and the width stays at 1 because it changes only
    // after the line.
    EXPECT_EQ(line.pen, (Pen{{0, 128, 128}, 1, LineStyle::DashDot}));
    const auto& circle = figure<CircleShape>(drawing[1]);
    EXPECT_EQ(circle.centre, (Point{10, 20}));
    EXPECT_EQ(circle.fill, std::optional<Rgb>(Rgb{255, 0, 0}));
    EXPECT_EQ(circle.pen.width, 2);
    EXPECT_FALSE(figure<BoxShape>(drawing[2]).fill.has_value());
}

TEST(Canvas, PrintWritesAtTheCurrentPointAndMovesOneLineDown)
{
    Canvas canvas;
    canvas.setSize(1500, 1500);
    canvas.Scale(0, 100, 100, 0);     // y upwards, 15 twips per unit
    canvas.CurrentX = 10;
    canvas.CurrentY = 90;
    canvas.font.bold = true;
    canvas.Print("x");
    const auto& text = figure<TextShape>(canvas.drawing().at(0));
    EXPECT_EQ(text.at, (Point{10, 90}));
    EXPECT_TRUE(text.font.bold);
    EXPECT_EQ(canvas.CurrentX, 10);
    // With y upwards, the line below the text has a smaller y.
    EXPECT_LT(canvas.CurrentY, 90);

    canvas.Cls();
    EXPECT_TRUE(canvas.drawing().empty());
    // Cls empties the drawing and puts CurrentY back at the window's top, which is 100 here.
    EXPECT_EQ(canvas.CurrentY, 100);
}

TEST(Canvas, PrintInlineLeavesTheCurrentPointAfterTheText)
{
    Canvas canvas;
    canvas.setSize(1500, 1500);
    canvas.Scale(0, 0, 100, 100);     // 15 twips per unit
    canvas.font.size = 10;
    canvas.CurrentX = 10;
    canvas.CurrentY = 20;
    canvas.PrintInline("ωu");        // two characters of 6 points: 240 twips
    EXPECT_EQ(figure<TextShape>(canvas.drawing().at(0)).at, (Point{10, 20}));
    // 240 twips at 15 twips per unit is 16 units, so CurrentX goes from 10 to 26 while CurrentY
    // stays put.
    EXPECT_EQ(canvas.CurrentX, 26);
    EXPECT_EQ(canvas.CurrentY, 20);
}

TEST(Canvas, WithoutScaleTheCoordinatesAreTwipsOfTheDevice)
{
    Canvas canvas;
    canvas.setSize(4500, 3000);
    // Without Scale, the window is the device size in twips, starting at 0, 0.
    EXPECT_EQ(canvas.window(), (UserWindow{0, 0, 4500, 3000}));
}

// Reads four bytes at at as a little-endian unsigned number, the byte order of the bitmap's header
// fields.
std::uint32_t read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

TEST(Bitmap, WritesTheInformationHeaderAndPaddedRowsFromTheBottom)
{
    RgbImage image(3, 2);
    image.at(0, 0) = {255, 0, 0};     // top left
    image.at(2, 1) = {0, 0, 255};     // bottom right
    const std::string bytes = encodeBmp(image);
    const std::size_t rowSize = 12;   // 3 pixels of 3 bytes, padded to 4
    ASSERT_EQ(bytes.size(), 54 + 2 * rowSize);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Offset 2 holds the file size, offset 10 the 54-byte start of the pixels, offset 14 the
    // 40-byte information header, offsets 18 and 22 the width and height, and byte 28 the 24 bits
    // per pixel.
    EXPECT_EQ(read32(bytes, 2), bytes.size());
    EXPECT_EQ(read32(bytes, 10), 54u);
    EXPECT_EQ(read32(bytes, 14), 40u);
    EXPECT_EQ(read32(bytes, 18), 3u);
    EXPECT_EQ(read32(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    // The first row stored is the bottom one: its last pixel blue, stored as B, G, R.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + 6]), 255);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + 8]), 0);
    // The top row follows: its first pixel red.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + rowSize + 2]), 255);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + rowSize]), 0);
}

TEST(Bitmap, IsReadAsAWindowsBitmapByTheFileTool)
{
    // Skipped rather than failed where the file tool is not installed.
    if (std::system("command -v file >/dev/null 2>&1") != 0) MORVO_SKIP_WITHOUT_TOOL("no file tool");
    test::TempDir dir;
    writeBmp(dir / "a.bmp", RgbImage(5, 4));
    const std::string out = (dir / "out.txt").string();
    ASSERT_EQ(std::system(("file -b " + (dir / "a.bmp").string() + " > " + out).c_str()), 0);
    const std::string description = test::readBytes(out);
    EXPECT_NE(description.find("PC bitmap, Windows 3.x format"), std::string::npos) << description;
    // The tool reports width, height and bits per pixel as 5 x 4 x 24.
    EXPECT_NE(description.find("5 x 4 x 24"), std::string::npos) << description;
}

}  // namespace
}  // namespace morvo
