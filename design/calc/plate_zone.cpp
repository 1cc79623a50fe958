/*
 * Clips the rectangle to the half-plane where the linear function is positive, then integrates
 * over the clipped polygon. A single line can cut off one corner, which adds one vertex, so the
 * polygon never has more than five vertices. An empty polygon leaves every moment at zero.
 */
#include "calc/plate_zone.h"

#include <array>

namespace morvo {

namespace {

struct Vertex {
    double x = 0, y = 0;
};

// The rectangle clipped by the half-plane f > 0: a convex polygon of at most five vertices.
struct Polygon {
    std::array<Vertex, 5> vertices{};
    int size = 0;
};

Polygon clippedRectangle(double a, double b, double w0, double w1, double w2)
{
    // The corners are listed anticlockwise, which keeps the signed area positive.
    const std::array<Vertex, 4> corners{{{-a, -b}, {a, -b}, {a, b}, {-a, b}}};
    const auto f = [&](Vertex v) { return w0 + w1 * v.x + w2 * v.y; };
    Polygon clipped;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex p = corners[i], q = corners[(i + 1) % corners.size()];
        const double fp = f(p), fq = f(q);
        // A corner is kept only where f > 0 strictly; a corner on the line is dropped.
        if (fp > 0) clipped.vertices[clipped.size++] = p;
        if ((fp > 0) != (fq > 0) && fp != fq) {
            // For example, fp = 2 and fq = −1 give t = 2/3, the point where f crosses zero.
            const double t = fp / (fp - fq);
            clipped.vertices[clipped.size++] = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        }
    }
    return clipped;
}

}  // namespace

// Green's theorem over the edges of the clipped polygon, taken anticlockwise.
ZoneMoments positiveZoneMoments(double a, double b, double w0, double w1, double w2)
{
    const Polygon polygon = clippedRectangle(a, b, w0, w1, w2);
    ZoneMoments m;
    for (int i = 0; i < polygon.size; ++i) {
        // The modulo closes the polygon back to its first vertex.
        const Vertex p = polygon.vertices[i], q = polygon.vertices[(i + 1) % polygon.size];
        const double cross = p.x * q.y - q.x * p.y;
        m.area += cross / 2;
        m.x += (p.x + q.x) * cross / 6;
        m.y += (p.y + q.y) * cross / 6;
        m.xx += (p.x * p.x + p.x * q.x + q.x * q.x) * cross / 12;
        m.yy += (p.y * p.y + p.y * q.y + q.y * q.y) * cross / 12;
        m.xy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cross / 24;
    }
    return m;
}

}  // namespace morvo
