#pragma once

#include "canvas/drawing.h"

#include <string>

namespace morvo {

// The drawing surface of a picture box. It keeps what is drawn as a list of figures in user
// coordinates; a renderer turns them into pixels. Until Scale is called the coordinates are
// twips from the upper left corner, y downwards.
class Canvas {
public:
    enum class Fill { Solid, Transparent };

    // Device size in twips.
    void setSize(double width, double height);
    double deviceWidth() const { return width_; }
    double deviceHeight() const { return height_; }

    // Removes every figure and puts the current point at the upper left corner.
    void Cls();
    // Maps (x1, y1) to the upper left and (x2, y2) to the lower right corner.
    void Scale(double x1, double y1, double x2, double y2);
    const UserWindow& window() const { return window_; }

    void Line(double x1, double y1, double x2, double y2);
    // A rectangle with the given opposite corners, filled by FillStyle and FillColor.
    void Box(double x1, double y1, double x2, double y2);
    void Circle(double x, double y, double radius);
    // Writes the text at the current point, then moves to the start of the next line.
    void Print(const std::string& text);
    // Writes the text at the current point and leaves the current point after it. The canvas
    // holds no font metrics: a character is taken as six tenths of the font size wide.
    void PrintInline(const std::string& text);
    // The height of one printed line in user units, whichever way y runs.
    double TextHeight() const;
    // The width of the text in user units, whichever way x runs, at six tenths of the font size a
    // character.
    double TextWidth(const std::string& text) const;

    double CurrentX = 0, CurrentY = 0;
    int DrawWidth = 1;
    LineStyle DrawStyle = LineStyle::Solid;
    Rgb ForeColor;
    Fill FillStyle = Fill::Transparent;
    Rgb FillColor;
    Font font;

    const Drawing& drawing() const { return drawing_; }
    // Grows with every change, so a view knows when to repaint.
    unsigned revision() const { return revision_; }

private:
    Pen pen() const { return {ForeColor, DrawWidth, DrawStyle}; }
    std::optional<Rgb> fill() const;
    void add(Shape shape);

    double width_ = 0, height_ = 0;
    UserWindow window_;
    bool scaled_ = false;             // Scale was called; otherwise the window is the device
    Drawing drawing_;
    unsigned revision_ = 0;
};

}  // namespace morvo
