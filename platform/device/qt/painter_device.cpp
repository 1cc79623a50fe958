#include "device/qt/painter_device.h"

#include "device/qt/qt_fonts.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cstdint>

namespace morvo::device {

namespace {

QColor toQColor(Colour colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

QRect innerBox(Rect box) { return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)); }

// A bitmap file around the information header and the rows, as Qt's BMP reader takes it.
QByteArray bitmapFile(const Dib& dib)
{
    QByteArray file(14, '\0');
    const auto put32 = [&file](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(14 + dib.info.size() + dib.bits.size()));
    put32(10, static_cast<std::uint32_t>(14 + dib.info.size()));
    file.append(dib.info.data(), static_cast<qsizetype>(dib.info.size()));
    file.append(dib.bits.data(), static_cast<qsizetype>(dib.bits.size()));
    return file;
}

}  // namespace

PainterDevice::PainterDevice(QPainter& painter, DeviceCaps caps, const TextMeasurer& measurer)
    : painter_(painter), caps_(caps), measurer_(measurer)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    selectPen({});
    selectBrush(Brush::White);
}

void PainterDevice::selectPen(const PenSpec& pen)
{
    painter_.setPen(QPen(toQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PainterDevice::selectBrush(Brush brush)
{
    painter_.setBrush(brush == Brush::White ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
}

void PainterDevice::polyline(std::span<const Point> points)
{
    QPolygon polygon;
    for (Point p : points) polygon << QPoint(p.x, p.y);
    painter_.drawPolyline(polygon);
}

void PainterDevice::rectangle(Rect box) { painter_.drawRect(innerBox(box)); }

void PainterDevice::ellipse(Rect box) { painter_.drawEllipse(innerBox(box)); }

void PainterDevice::textOut(std::string_view text)
{
    const TextRun run = measureText(measurer_, font_, text);
    const Point start = textStart(position_, align_, run.width, font_.escapement);
    const QtFont resolved = resolveFont(font_);
    const QString shown = drawnText(font_, run.text);

    painter_.save();
    painter_.translate(start.x, start.y);
    painter_.rotate(-font_.escapement / 10.0);
    if (!transparent_)
        painter_.fillRect(QRect(0, -run.metrics.ascent, run.width, run.metrics.cellHeight()), Qt::white);
    drawDecorations(resolved.font, run.width);
    QFont glyphs = resolved.font;
    glyphs.setUnderline(false);
    glyphs.setStrikeOut(false);
    painter_.scale(resolved.stretch, 1.0);
    painter_.setFont(glyphs);
    painter_.setPen(toQColor(textColour_));
    double x = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        painter_.drawText(QPointF(x / resolved.stretch, 0), QString(shown[i]));
        x += run.advances[static_cast<std::size_t>(i)];
    }
    painter_.restore();
    position_ = positionAfterText(position_, align_, run.width, font_.escapement);
}

// Underline and strike-out run under and through the whole text, not glyph by glyph.
void PainterDevice::drawDecorations(const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    const QColor colour = toQColor(textColour_);
    if (font.underline()) painter_.fillRect(QRectF(0, metrics.underlinePos(), width, metrics.lineWidth()), colour);
    if (font.strikeOut()) painter_.fillRect(QRectF(0, -metrics.strikeOutPos(), width, metrics.lineWidth()), colour);
}

Size PainterDevice::textExtent(std::string_view text) const
{
    const TextRun run = measureText(measurer_, font_, text);
    return {run.width, run.metrics.cellHeight()};
}

int PainterDevice::fitCount(std::string_view text, int maxExtent) const
{
    return device::fitCount(measureText(measurer_, font_, text), maxExtent);
}

void PainterDevice::stretchDib(Rect destination, const Dib& dib)
{
    QImage image = QImage::fromData(bitmapFile(dib), "BMP");
    if (image.isNull()) return;
    const QRect target(destination.left, destination.top, destination.right - destination.left,
                       destination.bottom - destination.top);
    // A picture drawn smaller is averaged down first, so its thin lines and small labels stay; a
    // side drawn larger keeps its pixels, so a long narrow box does not blow the picture up.
    const QSize shown = painter_.transform().mapRect(QRectF(target)).toAlignedRect().size();
    if (shown.width() < image.width() || shown.height() < image.height())
        image = image.scaled(shown.boundedTo(image.size()).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    painter_.drawImage(target, image);
}

}  // namespace morvo::device
