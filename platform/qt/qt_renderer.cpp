/*
 * Paints a canvas's shapes with QPainter. Each shape carries its own user window, and Mapping
 * scales that window linearly onto the target rectangle. paintShape picks the Qt pen, brush and
 * font for each kind of figure. paintCanvas clips to the target and restores the painter
 * afterwards. QtRenderer paints onto a white RGB32 image and converts it to an RgbImage.
 */
#include "qt/qt_renderer.h"

#include "device/qt/qt_rgb_image.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <type_traits>

namespace morvo {

namespace {

// Font sizes are given in points; at 96 pixels per inch a point is 96/72 pixels, so a 12-point
// font becomes 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QColor qtColor(const Rgb& color) { return QColor(color.red, color.green, color.blue); }

QPen qtPen(const Pen& pen)
{
    QPen result(qtColor(pen.color), pen.width);
    result.setStyle(pen.style == LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
    return result;
}

QBrush qtBrush(const std::optional<Rgb>& fill)
{
    // Without a fill colour a box or circle is drawn as an outline only.
    return fill ? QBrush(qtColor(*fill)) : QBrush(Qt::NoBrush);
}

QFont qtFont(const Font& font)
{
    QFont result(QString::fromStdString(font.name));
    // Rounded to whole pixels and kept at least 1, so a size of 0.3 points (0.4 pixels, which
    // rounds to 0) still gives a usable font.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kPixelsPerPoint))));
    result.setBold(font.bold);
    return result;
}

// Maps user coordinates of one window onto the target rectangle.
class Mapping {
public:
    Mapping(const UserWindow& window, const QRectF& target) : window_(window), target_(target) {}

    QPointF operator()(const Point& p) const
    {
        // Example: a window with left 0 and width 100, and a target with left 10 and width 200,
        // map x = 25 to 10 + 25/100 * 200 = 60.
        return {target_.left() + (p.x - window_.left) / window_.width * target_.width(),
                target_.top() + (p.y - window_.top) / window_.height * target_.height()};
    }
    double horizontal(double length) const
    {
        // A radius is scaled by the horizontal factor alone, so a circle stays round when the
        // window and the target differ in aspect. fabs keeps the result positive when the length
        // or the window width is negative.
        return std::fabs(length / window_.width * target_.width());
    }

private:
    UserWindow window_;
    QRectF target_;
};

void paintShape(QPainter& painter, const Shape& shape, const QRectF& target)
{
    const Mapping map(shape.window, target);
    std::visit(
        [&](const auto& figure) {
            using T = std::decay_t<decltype(figure)>;
            if constexpr (std::is_same_v<T, LineShape>) {
                painter.setPen(qtPen(figure.pen));
                painter.drawLine(map(figure.from), map(figure.to));
            } else if constexpr (std::is_same_v<T, BoxShape>) {
                painter.setPen(qtPen(figure.pen));
                painter.setBrush(qtBrush(figure.fill));
                // The mapped corners can come in any order, for example when the opposite corner
                // lies to the left of the first one. normalized() gives the rectangle a positive
                // width and height.
                painter.drawRect(QRectF(map(figure.corner), map(figure.opposite)).normalized());
            } else if constexpr (std::is_same_v<T, CircleShape>) {
                painter.setPen(qtPen(figure.pen));
                painter.setBrush(qtBrush(figure.fill));
                const double radius = map.horizontal(figure.radius);
                painter.drawEllipse(map(figure.centre), radius, radius);
            } else {
                // The only figure left is text, which is drawn with the pen colour alone.
                painter.setPen(qtColor(figure.color));
                painter.setFont(qtFont(figure.font));
                const QPointF at = map(figure.at);
                // The large rectangle only anchors the text's top-left corner at the mapped point;
                // its size keeps the text from being cut off.
                painter.drawText(QRectF(at, QSizeF(10000, 10000)), Qt::AlignLeft | Qt::AlignTop,
                                 QString::fromStdString(figure.text));
            }
        },
        shape.figure);
}

}  // namespace

void paintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target)
{
    // The clip, pens, brushes and fonts set by the shapes are undone afterwards, so the caller's
    // later painting is not affected.
    painter.save();
    painter.setClipRect(target);
    for (const Shape& shape : canvas.drawing()) paintShape(painter, shape, target);
    painter.restore();
}

RgbImage QtRenderer::render(const Canvas& canvas, int width, int height) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter is scoped so that it has finished with the image before the image is
        // converted.
        QPainter painter(&image);
        paintCanvas(painter, canvas, QRectF(0, 0, width, height));
    }
    return toRgbImage(image);
}

}  // namespace morvo
