#include "device/qt/painter_device.h"

#include "device/qt/qt_fonts.h"
#include "device/qt/visible_parts.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cstdint>

namespace morvo::device {

namespace {

// Qt draws small glyphs from FreeType's glyph cache, whose rasteriser gives up on a glyph some
// hundreds of pixels wide and a pixel or two high; Qt then copies from the bitmap it never got.
// Only a font stretched far across makes such glyphs: text stretched more than this is drawn as
// outlines, which Qt's own rasteriser fills at any size.
constexpr double kLargestCachedStretch = 16;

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

// The given pixels of a picture too large to be averaged down, sampled evenly to the size.
QImage sampled(const QImage& image, const QRect& pixels, QSize size)
{
    QImage out(size, QImage::Format_ARGB32);
    if (out.isNull()) return out;
    const auto from = [](int at, int count, int length) { return static_cast<int>((at + 0.5) * length / count); };
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int sourceY = pixels.top() + from(y, size.height(), pixels.height());
        for (int x = 0; x < size.width(); ++x)
            row[x] = image.pixel(pixels.left() + from(x, size.width(), pixels.width()), sourceY);
    }
    return out;
}

// The given pixels of the picture, at most shown in size: a picture drawn smaller is averaged
// down first, so its thin lines and small labels stay; a side drawn larger keeps its pixels, so a
// long narrow box does not blow the picture up. Qt's averaging holds for pictures up to
// kLargestPictureSide across; a larger one is sampled down instead.
QImage fitted(const QImage& image, const QRect& pixels, QSize shown)
{
    const QSize largest(kLargestPictureSide, kLargestPictureSide);
    const QSize fits = shown.boundedTo(pixels.size()).expandedTo(QSize(1, 1));
    if (pixels.width() > largest.width() || pixels.height() > largest.height())
        return sampled(image, pixels, fits.boundedTo(largest));
    const QImage part = pixels == image.rect() ? image : image.copy(pixels);
    if (fits == part.size()) return part;
    return part.scaled(fits, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    QPolygon line;
    for (Point p : points) line << QPoint(p.x, p.y);
    const QRectF reach = penReach();
    if (reach.contains(QRectF(line.boundingRect()))) return painter_.drawPolyline(line);
    for (const QPolygonF& stretch : stretchesInside(line, reach)) painter_.drawPolyline(stretch);
}

void PainterDevice::rectangle(Rect box) { painter_.drawRect(innerBox(box)); }

void PainterDevice::ellipse(Rect box)
{
    const QRect inner = innerBox(box);
    const QRectF reach = penReach();
    if (inner.isEmpty() || reach.contains(QRectF(inner))) return painter_.drawEllipse(inner);
    // The part within reach: the outline along the cut lies beyond what the pen can ink.
    QPainterPath outline, near;
    outline.addEllipse(QRectF(inner));
    near.addRect(reach);
    painter_.drawPath(outline.intersected(near));
}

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
    const bool outlined = resolved.stretch > kLargestCachedStretch;
    double x = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QPointF at(x / resolved.stretch, 0);
        if (outlined) drawOutline(at, shown[i]);
        else painter_.drawText(at, QString(shown[i]));
        x += run.advances[static_cast<std::size_t>(i)];
    }
    painter_.restore();
    position_ = positionAfterText(position_, align_, run.width, font_.escapement);
}

void PainterDevice::drawOutline(QPointF at, QChar glyph)
{
    QPainterPath outline;
    outline.addText(at, painter_.font(), QString(glyph));
    painter_.fillPath(outline, painter_.pen().color());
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
    // A destination given right to left or bottom to top mirrors the picture.
    const QRect given(destination.left, destination.top, destination.right - destination.left,
                      destination.bottom - destination.top);
    if (given.width() < 0 || given.height() < 0) image = image.mirrored(given.width() < 0, given.height() < 0);
    const QRectF box = QRectF(given).normalized();
    // Only the part of the picture that lands on the device is drawn.
    const QRect pixels = pixelsInside(image.size(), box, visibleArea());
    if (pixels.isEmpty()) return;
    const QRectF target = boxOf(pixels, image.size(), box);
    const QSize shown = painter_.transform().mapRect(target).toAlignedRect().size();
    const QImage part = fitted(image, pixels, shown);
    if (!part.isNull()) painter_.drawImage(target, part);
}

// The device's whole surface in the painter's coordinates.
QRectF PainterDevice::visibleArea() const
{
    const QPaintDevice& surface = *painter_.device();
    return painter_.transform().inverted().mapRect(QRectF(0, 0, surface.width(), surface.height()));
}

// Where a line drawn with the current pen can still ink the device.
QRectF PainterDevice::penReach() const
{
    const double margin = painter_.pen().widthF() + 2;
    return visibleArea().adjusted(-margin, -margin, margin, margin);
}

}  // namespace morvo::device
