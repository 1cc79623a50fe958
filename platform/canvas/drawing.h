#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morvo {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Entry 0..15 of the 16-colour palette.
Rgb QBColor(int entry);

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The user coordinate window: the coordinates of the upper left corner and the extent,
// negative where the axis runs against the device (y upwards gives a negative height).
struct UserWindow {
    double left = 0, top = 0, width = 1, height = 1;
    friend bool operator==(const UserWindow&, const UserWindow&) = default;
};

enum class LineStyle { Solid, DashDot };

struct Pen {
    Rgb color;
    int width = 1;                    // pixels
    LineStyle style = LineStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Font {
    std::string name = "Liberation Sans";
    double size = 8;                  // points
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct LineShape {
    Point from, to;
    Pen pen;
};

struct BoxShape {
    Point corner, opposite;
    Pen pen;
    std::optional<Rgb> fill;
};

// The radius is in units of the x axis.
struct CircleShape {
    Point centre;
    double radius = 0;
    Pen pen;
    std::optional<Rgb> fill;
};

// The text's upper left corner is at the point.
struct TextShape {
    Point at;
    std::string text;
    Rgb color;
    Font font;
};

// One figure drawn, with the coordinate window it was drawn in.
struct Shape {
    std::variant<LineShape, BoxShape, CircleShape, TextShape> figure;
    UserWindow window;
};

using Drawing = std::vector<Shape>;

}  // namespace morvo
