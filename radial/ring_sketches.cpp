/*
 * Draws the input form's two fixed sketches in a 220 × 190 pixel picture, with the origin at its
 * centre and y pointing upwards; start clears and scales the canvas before each. Rysuj_pierscien
 * shows the ring in plan with arrows for Rz, Rw and R. Rysuj_obciazenia shows the ring and column
 * in elevation with the N, V and M arrows.
 */
#include "radial/ring_sketches.h"

#include "input/sketch_figures.h"

#include <cmath>
#include <numbers>

namespace morvo {

namespace {

// Both sketches are laid out in pixels of a 220 x 190 picture, y upwards, centre at the origin.
constexpr double kHalfWidth = 110, kHalfHeight = 95;

void start(Canvas& c)
{
    c.Cls();
    // Giving the top as +kHalfHeight and the bottom as −kHalfHeight makes y grow upwards.
    c.Scale(-kHalfWidth, kHalfHeight, kHalfWidth, -kHalfHeight);
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    c.FillStyle = Canvas::Fill::Transparent;
}

}  // namespace

void Rysuj_pierscien(Canvas& c)
{
    start(c);
    constexpr double Rz = 75, Rw = 40, R = 58;
    c.ForeColor = QBColor(0);
    c.Circle(0, 0, Rz);
    c.Circle(0, 0, Rw);
    c.ForeColor = QBColor(3);
    c.DrawStyle = LineStyle::DashDot;
    c.Circle(0, 0, R);
    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = QBColor(1);
    // Arrows at cos 45° end on their circles: Rz to the upper right, Rw to the upper left, R
    // straight down.
    const double diagonal = std::numbers::sqrt2 / 2;
    arrow(c, {0, 0}, {Rz * diagonal, Rz * diagonal});
    label(c, Rz * diagonal + 2, Rz * diagonal + 14, "Rz");
    arrow(c, {0, 0}, {-Rw * diagonal, Rw * diagonal});
    label(c, -Rw * diagonal - 18, Rw * diagonal + 14, "Rw");
    arrow(c, {0, 0}, {0, -R});
    label(c, 4, -R + 16, "R");
}

void Rysuj_obciazenia(Canvas& c)
{
    start(c);
    // The ring in elevation on the foundation, the column above it.
    c.ForeColor = QBColor(0);
    c.Box(-75, -45, 75, -35);
    c.Box(-20, -35, 20, 30);
    c.Line(-100, -45, 100, -45);
    c.ForeColor = QBColor(12);
    arrow(c, {0, 88}, {0, 32});
    label(c, 6, 88, "N");
    arrow(c, {40, -25}, {90, -25});
    label(c, 74, -9, "V");
    c.ForeColor = QBColor(1);
    const double radius = 34, centre = 40;
    // The arc has radius 34 and centre (0, 40). It starts at 0.3 rad and takes 12 steps of 0.2 rad
    // to 2.7 rad, over the top; only the last step is drawn as an arrow.
    double x = radius * std::cos(0.3), y = centre + radius * std::sin(0.3);
    for (int step = 1; step <= 12; ++step) {
        const double angle = 0.3 + step * 0.2;
        const double nx = radius * std::cos(angle), ny = centre + radius * std::sin(angle);
        if (step < 12) c.Line(x, y, nx, ny);
        else arrow(c, {x, y}, {nx, ny});
        x = nx;
        y = ny;
    }
    label(c, -radius - 16, centre + radius, "M");
}

}  // namespace morvo
