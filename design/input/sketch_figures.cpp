/*
 * Drawing helpers for the input sketches, built on the canvas's line and print calls. arrow draws
 * the shaft and hands its end to arrowHead, which draws two strokes of length 6 at 0.45 radians
 * either side of the reversed shaft direction. arcArrow walks the arc in 16 straight segments and
 * puts the same head on the last one.
 */
#include "input/sketch_figures.h"

#include <cmath>
#include <numbers>

namespace morvo {

namespace {

constexpr double kHeadLength = 6;
constexpr double kHeadAngle = 0.45;  // radians either side of the shaft

}  // namespace

void label(Canvas& c, double x, double y, const char* text)
{
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

void arrowHead(Canvas& c, Point from, Point to)
{
    const double direction = std::atan2(to.y - from.y, to.x - from.x);
    for (const double side : {-kHeadAngle, kHeadAngle}) {
        // Adding pi turns the strokes back from the tip: from (0,0) to (10,0) they end near (4.60,
        // 2.61) and (4.60, -2.61).
        const double angle = direction + std::numbers::pi + side;
        c.Line(to.x, to.y, to.x + kHeadLength * std::cos(angle), to.y + kHeadLength * std::sin(angle));
    }
}

void arrow(Canvas& c, Point from, Point to)
{
    c.Line(from.x, from.y, to.x, to.y);
    arrowHead(c, from, to);
}

void arcArrow(Canvas& c, Point centre, double radius, double fromDegrees, double toDegrees)
{
    constexpr int kSegments = 16;
    Point previous;
    for (int i = 0; i <= kSegments; ++i) {
        // Angles are interpolated in degrees and then converted to radians; an end angle smaller
        // than the start runs the arc the other way.
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / kSegments) * std::numbers::pi / 180;
        const Point point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        if (i > 0) c.Line(previous.x, previous.y, point.x, point.y);
        // The head follows the last chord, which lies close to the arc's direction at its end.
        if (i == kSegments) arrowHead(c, previous, point);
        previous = point;
    }
}

}  // namespace morvo
