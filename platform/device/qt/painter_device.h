/*
 * Declares PainterDevice, the DeviceContext that turns drawing calls into QPainter calls. Pen and
 * brush go straight to the painter. Font, text colour, alignment, background mode and current
 * position are kept in fields and used only when text is drawn or measured. Text is measured
 * through the shared TextMeasurer, so extents and fit counts match where textOut places glyphs.
 */
#pragma once

#include "device/device_context.h"
#include "device/text_run.h"

class QChar;
class QFont;
class QPainter;
class QPointF;
class QRectF;

namespace morvo::device {

// Draws onto a QPainter whose device has the given capabilities: a printer page, or a picture
// that a metafile is replayed onto.
class PainterDevice : public DeviceContext {
public:
    PainterDevice(QPainter& painter, DeviceCaps caps, const TextMeasurer& measurer);

    DeviceCaps caps() const override { return caps_; }
    void selectPen(const PenSpec& pen) override;
    void selectBrush(Brush brush) override;
    void selectFont(const FontSpec& font) override { font_ = font; }
    void setTextColour(Colour colour) override { textColour_ = colour; }
    void setTextAlign(TextAlign align) override { align_ = align; }
    void setTransparentBackground() override { transparent_ = true; }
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
    void drawOutline(QPointF at, QChar glyph);
    void drawDecorations(const QFont& font, int width);
    QRectF visibleArea() const;
    QRectF penReach() const;

    // The painter and measurer are held by reference and must outlive the device; PrinterOutput
    // drops its device before ending its painter.
    QPainter& painter_;
    DeviceCaps caps_;
    const TextMeasurer& measurer_;
    FontSpec font_;
    Colour textColour_ = 0;
    TextAlign align_ = TextAlign::Left;
    // Once set it stays set: no call turns opaque text background back on.
    bool transparent_ = false;
    Point position_;
};

}  // namespace morvo::device
