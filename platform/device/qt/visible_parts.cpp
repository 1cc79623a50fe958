/*
 * Limits what the painter receives to a visible area. pixelsInside and boxOf map between a
 * picture's pixel grid and the box it is drawn into, so the visible pixels of a picture can be
 * drawn into just their part of the box. stretchesInside cuts an open polyline into the pieces
 * inside the area by clipping each segment on its own.
 */
#include "device/qt/visible_parts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace morvo::device {

namespace {

// Where the segment from a to b enters and leaves area, as fractions of the way from a to b;
// nothing when it misses area.
std::optional<std::pair<double, double>> crossing(QPointF a, QPointF b, const QRectF& area)
{
    const QPointF d = b - a;
    // Inside every side: p * t <= q.
    const std::array<std::pair<double, double>, 4> sides{{{-d.x(), a.x() - area.left()},
                                                           {d.x(), area.right() - a.x()},
                                                           {-d.y(), a.y() - area.top()},
                                                           {d.y(), area.bottom() - a.y()}}};
    // This is a Liang-Barsky clip. enter becomes the largest t at which the segment crosses into a
    // side's half-plane, and leave the smallest t at which it crosses out. Starting them at 0 and
    // 1 keeps the result on the segment.
    double enter = 0, leave = 1;
    for (const auto& [p, q] : sides) {
        // A segment parallel to a side lies wholly outside it when q is negative.
        if (p == 0) {
            if (q < 0) return std::nullopt;
        } else if (p < 0) {
            enter = std::max(enter, q / p);
        } else {
            leave = std::min(leave, q / p);
        }
    }
    if (enter > leave) return std::nullopt;
    return std::pair{enter, leave};
}

}  // namespace

QRect pixelsInside(QSize picture, const QRectF& box, const QRectF& area)
{
    const QRectF seen = box.intersected(area);
    if (seen.isEmpty()) return {};
    // For example, a 200x100 picture in a box 50 wide and 25 high gives 4 pixels per unit in each
    // direction.
    const double perX = picture.width() / box.width(), perY = picture.height() / box.height();
    const QRectF pixels((seen.left() - box.left()) * perX, (seen.top() - box.top()) * perY, seen.width() * perX,
                        seen.height() * perY);
    // toAlignedRect rounds outward, so a partly seen pixel is included; the intersection keeps the
    // result inside the picture.
    return pixels.toAlignedRect().intersected(QRect(QPoint(0, 0), picture));
}

QRectF boxOf(const QRect& pixels, QSize picture, const QRectF& box)
{
    // Multiplied first, so that the whole picture gives box exactly.
    const auto alongX = [&](int at) { return at * box.width() / picture.width(); };
    const auto alongY = [&](int at) { return at * box.height() / picture.height(); };
    return {box.left() + alongX(pixels.left()), box.top() + alongY(pixels.top()), alongX(pixels.width()),
            alongY(pixels.height())};
}

std::vector<QPolygonF> stretchesInside(const QPolygon& line, const QRectF& area)
{
    std::vector<QPolygonF> stretches;
    QPolygonF stretch;
    const auto end = [&] {
        if (stretch.size() > 1) stretches.push_back(stretch);
        stretch.clear();
    };
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const auto inside = crossing(a, b, area);
        if (!inside) {
            end();
            continue;
        }
        const auto [enter, leave] = *inside;
        // When enter is above 0, the segment came in from outside, so any open stretch ends. When
        // leave is below 1, it exits, so the stretch closes after the exit point. Consecutive
        // inside segments share a point and extend one stretch.
        if (enter > 0) end();
        if (stretch.isEmpty()) stretch << a + (b - a) * enter;
        stretch << a + (b - a) * leave;
        if (leave < 1) end();
    }
    end();
    return stretches;
}

}  // namespace morvo::device
