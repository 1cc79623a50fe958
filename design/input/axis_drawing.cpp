/*
 * Draws a fixed explanatory figure. On the left is a plan of the plate with its Lx and Ly sizes,
 * dash-dotted x and y axes, and the positive horizontal forces. On the right are two elevations,
 * one above the other, each showing the plate edge on the foundation, the column, N, a moment arc
 * and a horizontal force. Rysuj_osie clears the canvas and sets the scale before any helper draws,
 * so every coordinate below is in picture units. Each helper sets ForeColor itself before drawing.
 */
#include "input/axis_drawing.h"

#include "input/sketch_figures.h"

namespace morvo {

namespace {

// The drawing is laid out in pixels of a 320 x 160 picture, y upwards.
constexpr double kWidth = 320, kHeight = 160;

// Each kind of item has its own palette colour: geometry, axes, forces and moments.
const Rgb kGeometry = QBColor(0);
const Rgb kAxis = QBColor(3);
const Rgb kForce = QBColor(12);
const Rgb kMoment = QBColor(1);

void axis(Canvas& c, Point from, Point to, const char* name, Point namePosition)
{
    c.ForeColor = kAxis;
    c.DrawStyle = LineStyle::DashDot;
    c.Line(from.x, from.y, to.x, to.y);
    // The line style is set back to solid before the arrow head, so the head and everything drawn
    // afterwards are not dash-dotted.
    c.DrawStyle = LineStyle::Solid;
    arrowHead(c, from, to);
    label(c, namePosition.x, namePosition.y, name);
}

void plan(Canvas& c)
{
    c.ForeColor = kGeometry;
    c.Box(30, 50, 140, 110);
    c.Box(76, 71, 94, 89);
    label(c, 34, 48, "Lx");
    label(c, 14, 110, "Ly");
    axis(c, {12, 80}, {162, 80}, "x", {156, 76});
    axis(c, {85, 8}, {85, 150}, "y", {90, 156});
    c.ForeColor = kForce;
    arrow(c, {96, 122}, {136, 122});
    label(c, 108, 136, "Vx");
    arrow(c, {150, 88}, {150, 124});
    label(c, 154, 126, "Vy");
}

// One elevation: the plate edge on the foundation, the column, N, the moment and the
// horizontal force along the axis named.
void elevation(Canvas& c, double bottom, const char* axisName, const char* moment, const char* force)
{
    const double left = 190, right = 306, middle = 250;
    // Example for bottom 84: the axis runs at y 90 and the plate lies from 100 to 104. The column
    // goes from 104 to 132, and N points down from 150 to 130.
    const double axisY = bottom + 6, top = bottom + 16;  // top: the foundation surface
    c.ForeColor = kGeometry;
    c.Line(left, top, right, top);
    c.Box(middle - 34, top, middle + 34, top + 4);
    c.Box(middle - 8, top + 4, middle + 8, top + 28);
    axis(c, {left, axisY}, {right, axisY}, axisName, {right + 2, axisY + 6});
    c.ForeColor = kForce;
    arrow(c, {middle, top + 50}, {middle, top + 30});
    label(c, middle + 4, top + 56, "N");
    arrow(c, {middle + 14, top + 8}, {middle + 44, top + 8});
    label(c, middle + 46, top + 18, force);
    c.ForeColor = kMoment;
    arcArrow(c, {middle, top + 20}, 22, 150, 40);
    label(c, middle - 50, top + 46, moment);
}

}  // namespace

void Rysuj_osie(Canvas& canvas)
{
    canvas.Cls();
    // The top edge is given y = 160 and the bottom edge y = 0, which makes y run upwards.
    canvas.Scale(0, kHeight, kWidth, 0);
    canvas.DrawWidth = 1;
    // With a transparent fill, each Box draws only its outline.
    canvas.FillStyle = Canvas::Fill::Transparent;
    plan(canvas);
    elevation(canvas, 84, "x", "M1", "Vx");
    // The XZ elevation is drawn from 84 and the YZ elevation from 4. The highest label is at
    // bottom + 72, so both fit within the 160 height.
    elevation(canvas, 4, "y", "M2", "Vy");
    // The geometry colour is left as the canvas pen for whatever draws next.
    canvas.ForeColor = kGeometry;
}

}  // namespace morvo
