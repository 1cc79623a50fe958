/*
 * Draws the load sketches and the column sketch on a canvas whose units are the picture's pixels,
 * with y growing upward, and names the bitmap file each load sketch is stored as. drawLoadSketch
 * prepares the picture with startPicture and then hands the sketch number to one figure helper.
 * The figure helpers share the column drawing, the height dimension and the plane-axis arrow.
 * drawColumnSketch draws its own larger column with the three axes. The helpers change the
 * canvas's colours and styles as they draw and put the fill back to transparent and the line style
 * back to solid, so the next step starts from the same state.
 */
#include "input/load_sketches.h"

#include "canvas/picture_renderer.h"
#include "input/sketch_figures.h"

namespace morvo {

namespace {

// Colours by role, so each kind of line has the same colour in every sketch.
const Rgb kGeometry = QBColor(0);
const Rgb kSteel = QBColor(7);
const Rgb kAxis = QBColor(3);
const Rgb kLoad = QBColor(12);
const Rgb kSize = QBColor(1);

// Column of the load sketches: its axis at x = 55, the base plate on the foundation at y = 14.
constexpr double kAxisX = 55, kFoundation = 14, kPlateTop = 20, kColumnTop = 170;
// The shaft's faces lie 10 units either side of the axis at 55.
constexpr double kColumnLeft = 45, kColumnRight = 65;

// Gives the canvas the picture's size in twips. Scale then maps one unit to one pixel with the
// origin at the bottom left and y upward: for 110 x 194, x runs from 0 to 110 and y from 0 at the
// bottom to 194 at the top. Cls and the resets give each sketch the same starting state, whatever
// was drawn on the canvas before.
void startPicture(Canvas& c, int width, int height)
{
    c.setSize(width * kTwipsPerPixel, height * kTwipsPerPixel);
    c.Scale(0, height, width, 0);
    c.Cls();
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    c.FillStyle = Canvas::Fill::Transparent;
    c.font = Font{};
    c.font.size = 7;
}

// The fill goes back to transparent so that later Box and Circle calls draw outlines only.
void filledBox(Canvas& c, double x1, double y1, double x2, double y2)
{
    c.ForeColor = kGeometry;
    c.FillStyle = Canvas::Fill::Solid;
    c.FillColor = kSteel;
    c.Box(x1, y1, x2, y2);
    c.FillStyle = Canvas::Fill::Transparent;
}

// The ground line runs from 6 to 104 at the foundation. The base plate spans x 28 to 82 and y 14
// to 20, and the shaft rises from the plate top to top. The dash-dot axis runs 8 units past both
// ends, from 6 up to top + 8.
void column(Canvas& c, double top)
{
    c.ForeColor = kGeometry;
    c.Line(6, kFoundation, 104, kFoundation);
    // Hatch strokes start at x = 10, 18, ... 98, which is 12 strokes, each going 6 down and 6 to
    // the left.
    for (double x = 10; x < 104; x += 8) c.Line(x, kFoundation, x - 6, kFoundation - 6);
    filledBox(c, 28, kFoundation, 82, kPlateTop);
    filledBox(c, kColumnLeft, kPlateTop, kColumnRight, top);
    c.ForeColor = kAxis;
    c.DrawStyle = LineStyle::DashDot;
    c.Line(kAxisX, kFoundation - 8, kAxisX, top + 8);
    c.DrawStyle = LineStyle::Solid;
}

// A size between two heights, measured up from the base plate, at x.
void height(Canvas& c, double x, double top, const char* name)
{
    // Short ticks mark both ends; two arrows run from the midpoint, one to each tick. For top =
    // 120 the midpoint is 70 and the name stands at y = 80.
    c.ForeColor = kSize;
    c.Line(x - 4, kPlateTop, x + 4, kPlateTop);
    c.Line(x - 4, top, x + 4, top);
    arrow(c, {x, (kPlateTop + top) / 2}, {x, top});
    arrow(c, {x, (kPlateTop + top) / 2}, {x, kPlateTop});
    label(c, x + 3, (kPlateTop + top) / 2 + 10, name);
}

// The plane of the load: its horizontal axis in the upper left corner.
void planeAxis(Canvas& c, const char* name)
{
    // Sits in the free upper left corner, an arrow from x 6 to 30 at y 184, with the name just
    // right of its end.
    c.ForeColor = kAxis;
    arrow(c, {6, 184}, {30, 184});
    label(c, 32, 189, name);
}

// Plan of the column top with the point of P, and the elevation with P at the top.
void verticalForce(Canvas& c)
{
    // The column stops at 96 to leave the upper half for the plan view around y = 150. The P arrow
    // ends at 98, 2 above the column top.
    column(c, 96);
    c.ForeColor = kLoad;
    arrow(c, {kAxisX + 8, 116}, {kAxisX + 8, 98});
    label(c, kAxisX + 12, 116, "P");

    // P lies 16 right of and 12 above the axis crossing (55, 150), at (71, 162). The ex dimension
    // spans x 55 to 71 at y 124, and the ey dimension spans y 150 to 162 at x 88.
    constexpr double centreY = 150, pointX = kAxisX + 16, pointY = centreY + 12;
    c.ForeColor = kGeometry;
    c.Box(30, centreY - 20, 80, centreY + 20);
    c.ForeColor = kAxis;
    c.DrawStyle = LineStyle::DashDot;
    c.Line(20, centreY, 96, centreY);
    c.Line(kAxisX, centreY - 28, kAxisX, centreY + 28);
    c.DrawStyle = LineStyle::Solid;
    label(c, 97, centreY - 1, "x");
    label(c, kAxisX + 3, centreY + 36, "y");
    c.ForeColor = kLoad;
    c.FillStyle = Canvas::Fill::Solid;
    c.FillColor = kLoad;
    c.Circle(pointX, pointY, 2.5);
    c.FillStyle = Canvas::Fill::Transparent;
    label(c, pointX + 4, pointY + 10, "P");
    c.ForeColor = kSize;
    arrow(c, {(kAxisX + pointX) / 2, 124}, {kAxisX, 124});
    arrow(c, {(kAxisX + pointX) / 2, 124}, {pointX, 124});
    label(c, 36, 128, "ex");
    arrow(c, {88, (centreY + pointY) / 2}, {88, centreY});
    arrow(c, {88, (centreY + pointY) / 2}, {88, pointY});
    label(c, 90, pointY + 12, "ey");
}

void moment(Canvas& c, const char* name, const char* plane)
{
    constexpr double top = 150;
    column(c, top);
    c.ForeColor = kLoad;
    // The arc is centred on the axis at the column top, with radius 18; the moment's name stands
    // 34 above the top.
    arcArrow(c, {kAxisX, top}, 18, 200, -20);
    label(c, kAxisX + 12, top + 34, name);
    planeAxis(c, plane);
}

void horizontalForce(Canvas& c, const char* name, const char* plane)
{
    // The force arrow at height 120 ends at x 44, one unit short of the column's left face. Its
    // height h is dimensioned at x 88 from the plate top.
    constexpr double at = 120;
    column(c, kColumnTop);
    c.ForeColor = kLoad;
    arrow(c, {10, at}, {kColumnLeft - 1, at});
    label(c, 12, at + 14, name);
    height(c, 88, at, "h");
    planeAxis(c, plane);
}

// Arrows onto the column growing from p1 at h1 to p2 at h2.
void lineLoad(Canvas& c, const char* plane)
{
    constexpr double h1 = 60, h2 = 150, shortest = 10, longest = 34;
    column(c, kColumnTop);
    c.ForeColor = kLoad;
    constexpr int kArrows = 7;
    for (int i = 0; i < kArrows; ++i) {
        // Height and length grow linearly together. For i = 0 the arrow is at y 60 and 10 long,
        // for i = 3 at 105 and 22 long, and for i = 6 at 150 and 34 long. All arrows end at x 44.
        const double y = h1 + (h2 - h1) * i / (kArrows - 1);
        const double length = shortest + (longest - shortest) * i / (kArrows - 1);
        arrow(c, {kColumnLeft - 1 - length, y}, {kColumnLeft - 1, y});
    }
    // Joins the arrows' tails, (34, 60) and (10, 150), into the load's outline.
    c.Line(kColumnLeft - 1 - shortest, h1, kColumnLeft - 1 - longest, h2);
    label(c, kColumnLeft - 1 - shortest - 14, h1 - 2, "p1");
    label(c, kColumnLeft - 1 - longest, h2 + 14, "p2");
    height(c, 78, h1, "h1");
    height(c, 96, h2, "h2");
    planeAxis(c, plane);
}

}  // namespace

void drawLoadSketch(Canvas& canvas, int sketch)
{
    // Sketch numbers 1 to 7 draw a figure; any other number leaves just the cleared picture. The
    // fore colour is reset afterwards whatever was drawn.
    startPicture(canvas, kLoadSketchWidth, kLoadSketchHeight);
    switch (sketch) {
    case 1: verticalForce(canvas); break;
    case 2: moment(canvas, "Mxz", "x"); break;
    case 3: moment(canvas, "Myz", "y"); break;
    case 4: horizontalForce(canvas, "Hx", "x"); break;
    case 5: horizontalForce(canvas, "Hy", "y"); break;
    case 6: lineLoad(canvas, "x"); break;
    case 7: lineLoad(canvas, "y"); break;
    default: break;
    }
    canvas.ForeColor = kGeometry;
}

// No range check: any integer gives a name, for example 3 gives "Obciaz3.bmp".
std::string loadSketchFile(int sketch) { return "Obciaz" + std::to_string(sketch) + ".bmp"; }

void drawColumnSketch(Canvas& c)
{
    startPicture(c, kColumnSketchWidth, kColumnSketchHeight);
    // Larger measures than the load sketches. The hatch runs every 10 units from 14, with strokes
    // 8 long. The shaft is 24 wide, from x 50 to 74. From the column top the x axis points 56 to
    // the right, y points diagonally up and right by 34 and 34, and z points 40 downward.
    constexpr double axisX = 62, foundation = 30, plateTop = 38, top = 214;
    c.ForeColor = kGeometry;
    c.Line(8, foundation, 132, foundation);
    for (double x = 14; x < 132; x += 10) c.Line(x, foundation, x - 8, foundation - 8);
    filledBox(c, 30, foundation, 94, plateTop);
    filledBox(c, axisX - 12, plateTop, axisX + 12, top);
    c.ForeColor = kAxis;
    arrow(c, {axisX, top}, {axisX + 56, top});
    label(c, axisX + 50, top + 14, "x");
    arrow(c, {axisX, top}, {axisX + 34, top + 34});
    label(c, axisX + 36, top + 44, "y");
    arrow(c, {axisX, top}, {axisX, top - 40});
    label(c, axisX + 4, top - 28, "z");
    c.ForeColor = kGeometry;
}

}  // namespace morvo
