#pragma once

#include "device/device_context.h"
#include "device/text_run.h"

#include <string>
#include <vector>

namespace morvo::device {

// Font measures without a font engine: every character is 3/5 of the font's height wide (or
// its given width), ascent 4/5 and descent 1/5 of the height.
class FixedPitchMeasurer : public TextMeasurer {
public:
    FontMetrics metrics(const FontSpec& font) const override;
    std::vector<int> advances(const FontSpec& font, std::u16string_view text) const override;
};

// One thing drawn, with the state it was drawn in.
struct Drawing {
    enum class Kind { Polyline, Rectangle, Ellipse, Text, Bitmap };
    Kind kind = Kind::Polyline;
    std::vector<Point> points;  // polyline points; a text's reference point
    Rect box;                   // rectangle, ellipse, bitmap
    std::string text;
    PenSpec pen;
    Brush brush = Brush::White;
    FontSpec font;
    Colour textColour = 0;
    TextAlign align = TextAlign::Left;
};

// Draws nothing and remembers everything, for tests.
class RecordingDevice : public DeviceContext {
public:
    explicit RecordingDevice(DeviceCaps caps, const TextMeasurer& measurer);

    const std::vector<Drawing>& drawings() const { return drawings_; }

    DeviceCaps caps() const override { return caps_; }
    void selectPen(const PenSpec& pen) override { pen_ = pen; }
    void selectBrush(Brush brush) override { brush_ = brush; }
    void selectFont(const FontSpec& font) override { font_ = font; }
    void setTextColour(Colour colour) override { textColour_ = colour; }
    void setTextAlign(TextAlign align) override { align_ = align; }
    void setTransparentBackground() override {}
    void moveTo(Point point) override { position_ = point; }
    Point currentPosition() const override { return position_; }
    void polyline(std::span<const Point> points) override;
    void rectangle(Rect box) override;
    void ellipse(Rect box) override;
    void textOut(std::string_view text) override;
    Size textExtent(std::string_view text) const override;
    int fitCount(std::string_view text, int maxExtent) const override;
    void stretchDib(Rect destination, const Dib& dib) override;

private:
    Drawing drawing(Drawing::Kind kind) const;

    DeviceCaps caps_;
    const TextMeasurer& measurer_;
    PenSpec pen_;
    Brush brush_ = Brush::White;
    FontSpec font_;
    Colour textColour_ = 0;
    TextAlign align_ = TextAlign::Left;
    Point position_;
    std::vector<Drawing> drawings_;
};

}  // namespace morvo::device
