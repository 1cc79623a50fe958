/*
 * Records drawing calls on a Canvas as Shapes, each stamped with the user window in force, and
 * keeps the current point and a revision counter that every change raises. Text sizes are
 * estimated from the font size in twips, scaled by the ratio of window extent to device extent.
 * setSize resets the window to the device only until Scale has been called.
 */
#include "canvas/canvas.h"

#include <array>
#include <cmath>

namespace morvo {

namespace {

// Height of a printed line relative to the font size.
constexpr double kLineSpacing = 1.2;
constexpr double kTwipsPerPoint = 20;
// Width of a character relative to the font size, where no font metrics are at hand.
constexpr double kCharacterWidth = 0.6;

}  // namespace

Rgb QBColor(int entry)
{
    static constexpr std::array<Rgb, 16> palette = {{
        {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
        {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
        {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    }};
    // at throws std::out_of_range for entries outside 0..15.
    return palette.at(static_cast<std::size_t>(entry));
}

void Canvas::setSize(double width, double height)
{
    width_ = width;
    height_ = height;
    if (!scaled_) window_ = {0, 0, width, height};
    ++revision_;
}

void Canvas::Cls()
{
    drawing_.clear();
    CurrentX = window_.left;
    CurrentY = window_.top;
    ++revision_;
}

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    window_ = {x1, y1, x2 - x1, y2 - y1};
    scaled_ = true;
    ++revision_;
}

void Canvas::Line(double x1, double y1, double x2, double y2)
{
    // Each shape keeps its own copy of the current window, so a later Scale does not move figures
    // already drawn.
    add({LineShape{{x1, y1}, {x2, y2}, pen()}, window_});
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2)
{
    add({BoxShape{{x1, y1}, {x2, y2}, pen(), fill()}, window_});
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Circle(double x, double y, double radius)
{
    add({CircleShape{{x, y}, radius, pen(), fill()}, window_});
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Print(const std::string& text)
{
    add({TextShape{{CurrentX, CurrentY}, text, ForeColor, font}, window_});
    // Moves one line in the direction y runs: with a negative window height (y upwards), y
    // decreases.
    CurrentY += window_.height < 0 ? -TextHeight() : TextHeight();
}

double Canvas::TextHeight() const
{
    // For an 8-point font: 8 × 20 × 1.2 = 192 twips. On a 2880-twip high device with window height
    // 100 this is 192 × 100 / 2880 ≈ 6.67 units. A device height of zero gives 0.
    const double lineTwips = font.size * kTwipsPerPoint * kLineSpacing;
    return height_ != 0 ? lineTwips * std::fabs(window_.height) / height_ : 0;
}

void Canvas::PrintInline(const std::string& text)
{
    add({TextShape{{CurrentX, CurrentY}, text, ForeColor, font}, window_});
    CurrentX += TextWidth(text) * (window_.width < 0 ? -1 : 1);
}

double Canvas::TextWidth(const std::string& text) const
{
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter
    // counts once.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    const double widthTwips = static_cast<double>(characters) * font.size * kTwipsPerPoint * kCharacterWidth;
    return width_ != 0 ? widthTwips * std::fabs(window_.width) / width_ : 0;
}

std::optional<Rgb> Canvas::fill() const
{
    if (FillStyle == Fill::Transparent) return std::nullopt;
    return FillColor;
}

void Canvas::add(Shape shape)
{
    drawing_.push_back(std::move(shape));
    ++revision_;
}

}  // namespace morvo
