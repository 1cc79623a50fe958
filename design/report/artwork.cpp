/*
 * Draws the report's fixed figures onto a Canvas. These are a general drawing of a column base
 * (section and plan), three anchor detail drawings, plate-case sketches, a compressed whole-plate
 * sketch and a ring-base force scheme. Each public draw function first calls startPicture, which
 * sizes and clears the canvas, sets user units of 0.1 mm with y pointing up, and resets pen, fill
 * and font. It then calls helpers from the anonymous namespace. These share the canvas's
 * ForeColor, DrawWidth, DrawStyle and FillStyle, and most set the pen they need through pen before
 * drawing. The last two functions build the bitmap file names for plate cases and anchors.
 */
#include "report/artwork.h"

#include "canvas/picture_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace morvo {

namespace {

// Palette indices passed to QBColor: kSteel and kLightSteel serve as fills and hatching, kCentre
// marks axes and centre lines, kForce marks loads and their names.
const Rgb kInk = QBColor(0);
const Rgb kSteel = QBColor(8);
const Rgb kLightSteel = QBColor(7);
const Rgb kCentre = QBColor(3);
const Rgb kForce = QBColor(12);

constexpr double kArrowLength = 12;        // user units
constexpr double kArrowHalfWidth = 3.5;
// Label metrics are estimates used only to place and centre text; the canvas itself is never asked
// for a text size.
constexpr double kLabelHeight = 18;        // height of a 16 pt label, user units
constexpr double kLabelCharWidth = 10;     // its average character width
constexpr double kLabelGap = 3;

// Sets the canvas to the picture's pixel size and a user unit of a tenth of a millimetre.
void startPicture(Canvas& c, double widthMm, double heightMm)
{
    // The pixel size is rounded and then converted to twips for setSize, so the canvas holds a
    // whole number of pixels.
    const double width = std::round(widthMm * kArtworkPixelsPerMm);
    const double height = std::round(heightMm * kArtworkPixelsPerMm);
    c.setSize(width * kTwipsPerPixel, height * kTwipsPerPixel);
    // Scale puts the top edge at heightMm * 10 and the bottom at 0, so y grows upward and a 32.3
    // mm width spans 0..323; every coordinate and label offset in this file relies on that
    // orientation.
    c.Scale(0, heightMm * 10, widthMm * 10, 0);
    // Clearing and resetting pen, fill and font here makes each picture start from the same state,
    // whatever the previous drawing left set.
    c.Cls();
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    c.FillStyle = Canvas::Fill::Transparent;
    c.ForeColor = kInk;
    c.font = Font{};
    c.font.size = 16;
}

// Sets all three pen properties together, so a helper that calls it never inherits a dashed style
// or a heavy width from the helper before it.
void pen(Canvas& c, Rgb color, int width, LineStyle style = LineStyle::Solid)
{
    c.ForeColor = color;
    c.DrawWidth = width;
    c.DrawStyle = style;
}

void line(Canvas& c, Point from, Point to) { c.Line(from.x, from.y, to.x, to.y); }

void polyline(Canvas& c, std::initializer_list<Point> points)
{
    // The pointer refers into the initializer list, which lives for the whole loop; n points draw
    // n - 1 segments, and a single point draws nothing.
    const Point* previous = nullptr;
    for (const Point& point : points) {
        if (previous) line(c, *previous, point);
        previous = &point;
    }
}

// Fills only when a colour is given; FillStyle goes back to transparent afterwards, or the Circle
// and Box calls of later helpers would fill too.
void box(Canvas& c, double x1, double y1, double x2, double y2, std::optional<Rgb> fill)
{
    c.FillStyle = fill ? Canvas::Fill::Solid : Canvas::Fill::Transparent;
    if (fill) c.FillColor = *fill;
    c.Box(x1, y1, x2, y2);
    c.FillStyle = Canvas::Fill::Transparent;
}

Point onCircle(Point centre, double radius, double degrees)
{
    // Angles run counterclockwise from +x because y points up, so 90 degrees is straight above the
    // centre and 270 straight below it.
    const double angle = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

void arc(Canvas& c, Point centre, double radius, double fromDegrees, double toDegrees)
{
    // The arc is approximated by 24 chords between equally spaced angles; toDegrees may be smaller
    // than fromDegrees, which walks the arc clockwise, as the 90 to -90 bends do.
    constexpr int kSegments = 24;
    for (int i = 0; i < kSegments; ++i) {
        const double from = fromDegrees + (toDegrees - fromDegrees) * i / kSegments;
        const double to = fromDegrees + (toDegrees - fromDegrees) * (i + 1) / kSegments;
        line(c, onCircle(centre, radius, from), onCircle(centre, radius, to));
    }
}

// A triangle filled by horizontal strokes in the current colour, half a user unit apart.
void fillTriangle(Canvas& c, Point p1, Point p2, Point p3)
{
    // Scanline fill: each row y from the lowest to the highest vertex meets the edges that cross
    // it, and the leftmost and rightmost crossings bound that row's stroke.
    const double bottom = std::min({p1.y, p2.y, p3.y}), top = std::max({p1.y, p2.y, p3.y});
    const std::array<std::pair<Point, Point>, 3> edges = {{{p1, p2}, {p2, p3}, {p3, p1}}};
    for (double y = bottom; y <= top; y += 0.5) {
        double left = 1e300, right = -1e300;
        for (const auto& [a, b] : edges) {
            // Edges that do not span y are skipped, and so are horizontal edges, whose crossing
            // would divide by zero; the other two edges still bound that row.
            if ((y < std::min(a.y, b.y)) || (y > std::max(a.y, b.y)) || a.y == b.y) continue;
            // Example with the weld triangle (60,272), (68,272), (60,280) at y 276: the first edge
            // is horizontal and skipped, the second gives x = 68 + 4/8 * (60 - 68) = 64, the third
            // gives 60, so the stroke runs from 60 to 64.
            const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // If no edge crossed the row, left stays above right and nothing is drawn.
        if (left <= right) c.Line(left, y, right, y);
    }
    // The closed outline adds all three edges, including a top row that the 0.5 steps may step
    // past when the height is not a multiple of 0.5.
    polyline(c, {p1, p2, p3, p1});
}

// A filled arrowhead with its tip at the end of the shaft.
void arrowHead(Canvas& c, Point from, Point tip)
{
    // (ux, uy) is the unit vector along the shaft. Example: tip (100, 50) reached from the left
    // gives u = (1, 0), base (88, 50) and back corners (88, 53.5) and (88, 46.5), which lie along
    // the perpendicular (-uy, ux).
    const double length = std::hypot(tip.x - from.x, tip.y - from.y);
    const double ux = (tip.x - from.x) / length, uy = (tip.y - from.y) / length;
    const Point base{tip.x - kArrowLength * ux, tip.y - kArrowLength * uy};
    // The fill strokes are drawn at width 1 and the caller's width is restored afterwards, so a
    // heavy shaft pen does not thicken the head and the next line keeps its width.
    const int width = c.DrawWidth;
    c.DrawWidth = 1;
    fillTriangle(c, tip, {base.x - kArrowHalfWidth * uy, base.y + kArrowHalfWidth * ux},
                 {base.x + kArrowHalfWidth * uy, base.y - kArrowHalfWidth * ux});
    c.DrawWidth = width;
}

void arrow(Canvas& c, Point from, Point tip)
{
    // The shaft is drawn first and the head after it, so the filled head covers the shaft's end.
    line(c, from, tip);
    arrowHead(c, from, tip);
}

double labelWidth(const std::string& text)
{
    // Characters, not bytes: a UTF-8 letter counts once.
    const auto characters = std::count_if(text.begin(), text.end(),
                                          [](char ch) { return (ch & 0xC0) != 0x80; });
    // Example: "Lcałk" is six bytes but five characters, giving an estimated width of 50 units.
    return static_cast<double>(characters) * kLabelCharWidth;
}

// A label with its upper left corner at the point.
void label(Canvas& c, Point at, const std::string& text, Rgb color = kInk)
{
    // The colour stays set after printing; the helpers that draw next reset it through pen.
    c.ForeColor = color;
    c.CurrentX = at.x;
    c.CurrentY = at.y;
    c.Print(text);
}

void labelAbove(Canvas& c, double middle, double y, const std::string& text)
{
    // With y upward, the text's upper edge goes one label height plus the gap above y, so the text
    // sits just above the line, centred on middle by its estimated width.
    label(c, {middle - labelWidth(text) / 2, y + kLabelGap + kLabelHeight}, text);
}

void labelBelow(Canvas& c, double middle, double y, const std::string& text)
{
    // The upper edge goes just under y, so the text hangs below the line.
    label(c, {middle - labelWidth(text) / 2, y - kLabelGap}, text);
}

void labelRightOf(Canvas& c, double x, double middle, const std::string& text)
{
    // The upper edge sits half a label height above middle, which centres the text vertically on
    // it, starting 5 units right of x.
    label(c, {x + kLabelGap + 2, middle + kLabelHeight / 2}, text);
}

void labelLeftOf(Canvas& c, double x, double middle, const std::string& text)
{
    // Mirrors labelRightOf: the text's estimated right end falls 5 units left of x.
    label(c, {x - kLabelGap - 2 - labelWidth(text), middle + kLabelHeight / 2}, text);
}

// Dimension lines: thin, with arrowheads on the measured ends.
void horizontalDimension(Canvas& c, double x1, double x2, double y, const std::string& text,
                         bool textBelow = false)
{
    pen(c, kInk, 1);
    // Both arrows start at the midpoint and point outward, so the dimension line has a head at
    // each measured end and the text is centred on that midpoint.
    arrow(c, {(x1 + x2) / 2, y}, {x1, y});
    arrow(c, {(x1 + x2) / 2, y}, {x2, y});
    if (textBelow)
        labelBelow(c, (x1 + x2) / 2, y, text);
    else
        labelAbove(c, (x1 + x2) / 2, y, text);
}

void verticalDimension(Canvas& c, double x, double y1, double y2, const std::string& text,
                       bool textLeft = false)
{
    pen(c, kInk, 1);
    arrow(c, {x, (y1 + y2) / 2}, {x, y1});
    arrow(c, {x, (y1 + y2) / 2}, {x, y2});
    if (textLeft)
        labelLeftOf(c, x, (y1 + y2) / 2, text);
    else
        labelRightOf(c, x, (y1 + y2) / 2, text);
}

// A small size between two close lines: the arrows come from outside.
void narrowVerticalDimension(Canvas& c, double x, double y1, double y2, const std::string& text)
{
    pen(c, kInk, 1);
    // The arrows start 26 units outside each end and point inward, because the rods this measures
    // are 18 to 24 units thick, less than two 12-unit heads. The label goes right of the line,
    // above y2.
    arrow(c, {x, y2 + 26}, {x, y2});
    arrow(c, {x, y1 - 26}, {x, y1});
    labelRightOf(c, x + 4, y2 + 16, text);
}

void narrowHorizontalDimension(Canvas& c, double x1, double x2, double y, const std::string& text)
{
    pen(c, kInk, 1);
    arrow(c, {x1 - 26, y}, {x1, y});
    arrow(c, {x2 + 26, y}, {x2, y});
    // The text starts 10 units right of x2 and hangs just below the line, beside the outer arrow.
    label(c, {x2 + 10, y - kLabelGap}, text);
}

void extensionLine(Canvas& c, Point from, Point to)
{
    pen(c, kInk, 1);
    line(c, from, to);
}

void centreLine(Canvas& c, Point from, Point to)
{
    // The style goes back to solid afterwards, so a following line drawn without pen stays solid.
    pen(c, kCentre, 1, LineStyle::DashDot);
    line(c, from, to);
    c.DrawStyle = LineStyle::Solid;
}

// Concrete in section: 45 degree strokes inside the rectangle.
void hatchRectangle(Canvas& c, double x1, double y1, double x2, double y2, double spacing)
{
    // Strokes follow y = x + offset. Offset y1 - x2 would only touch the lower right corner and y2
    // - x1 the upper left, and starting half a spacing in centres the pattern. Example for the
    // footing (x 20..310, y 25..150, spacing 22): the first offset is -274, clipped to x 299..310,
    // giving the segment (299, 25) to (310, 36).
    for (double offset = y1 - x2 + spacing / 2; offset < y2 - x1; offset += spacing) {
        const double from = std::max(x1, y1 - offset), to = std::min(x2, y2 - offset);
        // Skipped when clipping leaves an empty range.
        if (from < to) c.Line(from, from + offset, to, to + offset);
    }
}

// ---- General drawing -------------------------------------------------------------------

// The section lies left of x = 315, the plan right of it; both at the same scale.
constexpr double kSectionAxis = 165;
constexpr double kPlanAxisX = 430, kPlanAxisY = 180;
// Half sizes shared by section and plan, so the plate is 170 units long in both; flanges lie 33 to
// 43 units from the axis and bolts 65 along x and 35 along y.
constexpr double kPlateHalfLength = 85, kPlateHalfWidth = 55;
constexpr double kFlangeInner = 33, kFlangeOuter = 43, kFlangeHalfWidth = 42, kWebHalf = 3;
constexpr double kBoltOffsetX = 65, kBoltOffsetY = 35;
// Heights in the section from the concrete top up: grout 12 units, plate 16, then the column up to
// its break line at 300.
constexpr double kConcreteTop = 150, kGroutTop = 162, kPlateTop = 178, kColumnTop = 300;

// The footing in section: hatched concrete, its top and sides heavy, a break line below.
void footingSection(Canvas& c, double left, double right, double bottom, double top)
{
    // The hatch is drawn first and thin, and the heavy outline after it covers the stroke ends.
    // The bottom is left open and gets a thin zigzag break line instead.
    pen(c, kSteel, 1);
    hatchRectangle(c, left, bottom, right, top, 22);
    pen(c, kInk, 3);
    polyline(c, {{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    pen(c, kInk, 1);
    const double middle = (left + right) / 2;
    polyline(c, {{left, bottom}, {middle - 15, bottom}, {middle - 8, bottom + 10}, {middle - 2, bottom - 10},
                 {middle + 5, bottom}, {right, bottom}});
}

// The footing spans x 20..310 and y 25..150, left of the plan.
void footing(Canvas& c) { footingSection(c, 20, 310, 25, kConcreteTop); }

void groutAndPlate(Canvas& c)
{
    pen(c, kInk, 1);
    // The grout bed is 190 wide (axis ± 95) under the 170-wide plate, so it shows 10 units beyond
    // each plate end.
    box(c, kSectionAxis - 95, kConcreteTop, kSectionAxis + 95, kGroutTop, kLightSteel);
    pen(c, kInk, 2);
    box(c, kSectionAxis - kPlateHalfLength, kGroutTop, kSectionAxis + kPlateHalfLength, kPlateTop,
        kSteel);
}

void sectionColumn(Canvas& c)
{
    pen(c, kInk, 2);
    // side -1 draws the left flange and +1 the right; each weld triangle runs 8 units outward
    // along the plate and 8 up the flange.
    for (const double side : {-1.0, 1.0}) {
        const double inner = kSectionAxis + side * kFlangeInner;
        const double outer = kSectionAxis + side * kFlangeOuter;
        box(c, inner, kPlateTop, outer, kColumnTop, kLightSteel);
        // fillet weld at the foot of the flange
        pen(c, kInk, 1);
        fillTriangle(c, {outer, kPlateTop}, {outer + side * 8, kPlateTop}, {outer, kPlateTop + 8});
        // Back to width 2 for the next flange's box, since the weld switched the pen to 1.
        pen(c, kInk, 2);
    }
    // break line at the top of the column
    pen(c, kInk, 1);
    const double left = kSectionAxis - kFlangeOuter - 4, right = kSectionAxis + kFlangeOuter + 4;
    polyline(c, {{left, kColumnTop}, {kSectionAxis - 6, kColumnTop},
                 {kSectionAxis - 2, kColumnTop + 8}, {kSectionAxis + 2, kColumnTop - 8},
                 {kSectionAxis + 6, kColumnTop}, {right, kColumnTop}});
}

// A hooked bolt through the plate: the rod as a heavy line, washer and nut on the plate.
void sectionBolt(Canvas& c, double x, double outwards)
{
    // The rod top at 198 is 20 above the plate top, so it stands through the washer and the nut;
    // the bottom of the hook lies near y 70.
    constexpr double hookY = 70, hookRadius = 14, rodTop = 198;
    const Point hookCentre{x + outwards * hookRadius, hookY};
    pen(c, kInk, 8);
    line(c, {x, rodTop}, {x, hookY});
    // from the rod, round the bottom, to the outer side
    const double start = outwards > 0 ? 180 : 0;
    arc(c, hookCentre, hookRadius, start, start + outwards * 180);
    const double tailX = x + outwards * 2 * hookRadius;
    line(c, {tailX, hookY}, {tailX, hookY + 22});
    pen(c, kInk, 1);
    // A 24 x 4 washer on the plate top, then an 18 x 10 nut on it.
    box(c, x - 12, kPlateTop, x + 12, kPlateTop + 4, kLightSteel);
    box(c, x - 9, kPlateTop + 4, x + 9, kPlateTop + 14, kLightSteel);
}

// The loads on a column: N down onto its top, M turning about it, V across at the height vY.
struct ColumnLoads {
    // top is where the N arrow's tip and the moment arc's centre sit; nTail is the y where the N
    // arrow starts; vFrom and vTo are the x ends of the V arrow at height vY.
    Point top;
    double nTail, momentRadius;
    double vY, vFrom, vTo;
};

void loads(Canvas& c, const ColumnLoads& l)
{
    pen(c, kForce, 2);
    // N runs down from nTail and stops 3 units above the top point.
    arrow(c, {l.top.x, l.nTail}, {l.top.x, l.top.y + 3});
    label(c, {l.top.x + 6, l.nTail}, "N", kForce);
    pen(c, kForce, 2);
    // The moment arc runs clockwise from 160 to 30 degrees. Its head is a separate arrowHead aimed
    // from the 42-degree point to the 30-degree point, so it follows the arc's end.
    arc(c, l.top, l.momentRadius, 160, 30);
    arrowHead(c, onCircle(l.top, l.momentRadius, 42), onCircle(l.top, l.momentRadius, 30));
    label(c, {l.top.x - l.momentRadius - 22, l.top.y + l.momentRadius + 4}, "M", kForce);
    pen(c, kForce, 2);
    arrow(c, {l.vFrom, l.vY}, {l.vTo, l.vY});
    label(c, {l.vFrom + 16, l.vY + 22}, "V", kForce);
}

void section(Canvas& c)
{
    footing(c);
    groutAndPlate(c);
    sectionColumn(c);
    sectionBolt(c, kSectionAxis - kBoltOffsetX, -1);
    sectionBolt(c, kSectionAxis + kBoltOffsetX, +1);
    centreLine(c, {kSectionAxis, 12}, {kSectionAxis, 330});
    // Here the top is (165, 300), N starts at y 345, the moment radius is 30, and V points right
    // at y 215 from x 217 to 260.
    loads(c, {{kSectionAxis, kColumnTop}, 345, 30, 215, kSectionAxis + 52, kSectionAxis + 95});
}

void plan(Canvas& c)
{
    // The plan plate spans x 345..515 and y 125..235.
    const double left = kPlanAxisX - kPlateHalfLength, right = kPlanAxisX + kPlateHalfLength;
    const double bottom = kPlanAxisY - kPlateHalfWidth, top = kPlanAxisY + kPlateHalfWidth;
    pen(c, kInk, 3);
    box(c, left, bottom, right, top, std::nullopt);

    pen(c, kInk, 1);
    for (const double side : {-1.0, 1.0})
        box(c, kPlanAxisX + side * kFlangeInner, kPlanAxisY - kFlangeHalfWidth,
            kPlanAxisX + side * kFlangeOuter, kPlanAxisY + kFlangeHalfWidth, kSteel);
    box(c, kPlanAxisX - kFlangeInner, kPlanAxisY - kWebHalf, kPlanAxisX + kFlangeInner,
        kPlanAxisY + kWebHalf, kSteel);

    // Four bolts, one per quadrant: an open circle of radius 9 and a solid dot of radius 4, with
    // fill reset to transparent after each bolt.
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0}) {
            const Point bolt{kPlanAxisX + sx * kBoltOffsetX, kPlanAxisY + sy * kBoltOffsetY};
            pen(c, kInk, 1);
            c.Circle(bolt.x, bolt.y, 9);
            c.FillStyle = Canvas::Fill::Solid;
            c.FillColor = kInk;
            c.Circle(bolt.x, bolt.y, 4);
            c.FillStyle = Canvas::Fill::Transparent;
        }

    // Each axis is a dashed centre line running past the plate, ended by an arrowhead and named x
    // or y.
    centreLine(c, {left - 8, kPlanAxisY}, {right + 10, kPlanAxisY});
    pen(c, kCentre, 1);
    arrowHead(c, {right, kPlanAxisY}, {right + 12, kPlanAxisY});
    label(c, {right - 14, kPlanAxisY - 4}, "x", kCentre);
    centreLine(c, {kPlanAxisX, bottom - 8}, {kPlanAxisX, 300});
    pen(c, kCentre, 1);
    arrowHead(c, {kPlanAxisX, top}, {kPlanAxisX, 302});
    label(c, {kPlanAxisX + 9, 306}, "y", kCentre);

    // lengthLine is a y below the plate and widthLine an x left of it; the extension lines start 4
    // units off the plate and run 4 past their dimension line.
    constexpr double lengthLine = 100, widthLine = 333;
    extensionLine(c, {left, bottom - 4}, {left, lengthLine - 4});
    extensionLine(c, {right, bottom - 4}, {right, lengthLine - 4});
    horizontalDimension(c, left, right, lengthLine, "Lx", true);
    extensionLine(c, {left - 4, bottom}, {widthLine - 4, bottom});
    extensionLine(c, {left - 4, top}, {widthLine - 4, top});
    verticalDimension(c, widthLine, bottom, top, "Ly", true);
}

// ---- Anchor drawings -------------------------------------------------------------------

constexpr double kRodStart = 40;           // the threaded top end of every anchor
constexpr double kThreadEnd = 150;         // end of the threaded length Ld

// The straight rod with its threaded top end; the rod axis is at y.
void rod(Canvas& c, double y, double radius, double end)
{
    pen(c, kInk, 2);
    line(c, {kRodStart, y + radius}, {end, y + radius});
    line(c, {kRodStart, y - radius}, {end, y - radius});
    line(c, {kRodStart, y + radius - 3}, {kRodStart, y - radius + 3});
    pen(c, kInk, 1);
    line(c, {kRodStart, y + radius - 3}, {kRodStart + 3, y + radius});
    line(c, {kRodStart, y - radius + 3}, {kRodStart + 3, y - radius});
    line(c, {kRodStart + 3, y + radius - 3}, {kThreadEnd, y + radius - 3});
    line(c, {kRodStart + 3, y - radius + 3}, {kThreadEnd, y - radius + 3});
    line(c, {kThreadEnd, y + radius}, {kThreadEnd, y - radius});
}

// The dimensions every anchor shows: the diameter, the threaded length and the straight length.
void commonDimensions(Canvas& c, double y, double radius, double straightEnd, double firstLine,
                      double secondLine)
{
    // d sits at x 300 in the narrow form; Ld goes on firstLine and Lo on secondLine, which is
    // farther from the rod, so the extension line at kRodStart reaches secondLine while the one at
    // kThreadEnd stops at firstLine.
    narrowVerticalDimension(c, 300, y - radius, y + radius, "d");
    extensionLine(c, {kRodStart, y + radius + 4}, {kRodStart, secondLine + 4});
    extensionLine(c, {kThreadEnd, y + radius + 4}, {kThreadEnd, firstLine + 4});
    horizontalDimension(c, kRodStart, kThreadEnd, firstLine, "Ld");
    horizontalDimension(c, kRodStart, straightEnd, secondLine, "Lo");
}

void hookedAnchor(Canvas& c)
{
    // The rod axis is at y 190; the bend starts at x 760 and turns 180 degrees about a centre 54
    // lower, bringing the tail back leftward along y 82 to x 670.
    constexpr double y = 190, radius = 9, bendStart = 760;
    constexpr double bend = 54;            // radius of the rod axis in the bend: (D + d) / 2
    constexpr double tailEnd = 670;        // the straight tail, 5 d
    const Point centre{bendStart, y - bend};
    const double tailY = y - 2 * bend;

    rod(c, y, radius, bendStart);
    pen(c, kInk, 2);
    // The outer and inner edges of the bend, radii 63 and 45, both the right half circle from 90
    // degrees down to -90.
    arc(c, centre, bend + radius, 90, -90);
    arc(c, centre, bend - radius, 90, -90);
    line(c, {bendStart, tailY + radius}, {tailEnd, tailY + radius});
    line(c, {bendStart, tailY - radius}, {tailEnd, tailY - radius});
    line(c, {tailEnd, tailY + radius}, {tailEnd, tailY - radius});
    centreLine(c, {kRodStart - 15, y}, {bendStart, y});
    pen(c, kCentre, 1, LineStyle::DashDot);
    arc(c, centre, bend, 90, -90);
    centreLine(c, {bendStart, tailY}, {tailEnd - 10, tailY});

    commonDimensions(c, y, radius, bendStart, 228, 256);
    extensionLine(c, {bendStart, y + radius + 4}, {bendStart, 260});
    // D is measured at x 735, inside the bend, from the rod's lower edge at 181 to the tail's
    // upper edge at 91.
    verticalDimension(c, 735, y - radius, tailY + radius, "D", true);

    // Lh: the developed length of the hook, round the bend and along the tail
    constexpr double hookLine = 78;
    pen(c, kInk, 1);
    // The Lh line starts at 84 degrees rather than 90, leaving room for the head aimed from 75 to
    // 90 degrees. It continues along y 58 from the bend start to the tail end.
    arc(c, centre, hookLine, 84, -90);
    arrowHead(c, onCircle(centre, hookLine, 75), onCircle(centre, hookLine, 90));
    extensionLine(c, {tailEnd, tailY - radius - 4}, {tailEnd, centre.y - hookLine - 4});
    arrow(c, {bendStart, centre.y - hookLine}, {tailEnd, centre.y - hookLine});
    labelRightOf(c, bendStart + hookLine, centre.y, "Lh");

    label(c, {kRodStart, 60}, "Lcałk = Lo + Lh");
}

// A plate anchor: the rod with the anchor plate a x a x t at its embedded end.
struct PlateAnchor {
    // plateFace is the plate's x nearest the rod's threaded end, halfSide is a / 2, and rodEnd is
    // the x where the rod stops, at or beyond the plate's back.
    double y, radius;
    double plateFace, thickness, halfSide;
    double rodEnd;
};

void anchorPlate(Canvas& c, const PlateAnchor& a)
{
    pen(c, kInk, 2);
    box(c, a.plateFace, a.y - a.halfSide, a.plateFace + a.thickness, a.y + a.halfSide, kSteel);
}

void plateDimensions(Canvas& c, const PlateAnchor& a, double sideLine, double thicknessLine)
{
    // back is the plate's far face. a is measured right of it at sideLine, t below the plate at
    // thicknessLine, and the total length along y 45 with its text below.
    const double back = a.plateFace + a.thickness;
    extensionLine(c, {back + 4, a.y + a.halfSide}, {sideLine + 4, a.y + a.halfSide});
    extensionLine(c, {back + 4, a.y - a.halfSide}, {sideLine + 4, a.y - a.halfSide});
    verticalDimension(c, sideLine, a.y - a.halfSide, a.y + a.halfSide, "a");
    extensionLine(c, {a.plateFace, a.y - a.halfSide - 4}, {a.plateFace, thicknessLine - 4});
    extensionLine(c, {back, a.y - a.halfSide - 4}, {back, thicknessLine - 4});
    narrowHorizontalDimension(c, a.plateFace, back, thicknessLine, "t");

    constexpr double totalLine = 45;
    extensionLine(c, {kRodStart, a.y - a.radius - 4}, {kRodStart, totalLine - 4});
    extensionLine(c, {a.rodEnd, a.y - a.radius - 4}, {a.rodEnd, totalLine - 4});
    horizontalDimension(c, kRodStart, a.rodEnd, totalLine, "Lcałk", true);
}

// Up to 42 mm: the plate is held by a nut on the embedded end of the rod.
void plateAnchor(Canvas& c)
{
    // Rod axis at 160 with radius 9 and the plate from x 760 to 776 with a / 2 = 55. The rod runs
    // on to 806, 8 units past the 22-long nut at 776..798.
    const PlateAnchor a{160, 9, 760, 16, 55, 806};
    const double back = a.plateFace + a.thickness, nutEnd = back + 22;

    rod(c, a.y, a.radius, a.plateFace);
    anchorPlate(c, a);
    pen(c, kInk, 2);
    box(c, back, a.y - 16, nutEnd, a.y + 16, kLightSteel);
    line(c, {back, a.y - 5}, {nutEnd, a.y - 5});
    line(c, {back, a.y + 5}, {nutEnd, a.y + 5});
    // The rod stub that shows beyond the nut, closed at rodEnd.
    line(c, {nutEnd, a.y + a.radius}, {a.rodEnd, a.y + a.radius});
    line(c, {nutEnd, a.y - a.radius}, {a.rodEnd, a.y - a.radius});
    line(c, {a.rodEnd, a.y + a.radius}, {a.rodEnd, a.y - a.radius});
    centreLine(c, {kRodStart - 15, a.y}, {a.rodEnd + 15, a.y});

    commonDimensions(c, a.y, a.radius, a.plateFace, 238, 264);
    extensionLine(c, {a.plateFace, a.y + a.halfSide + 4}, {a.plateFace, 268});
    plateDimensions(c, a, 845, 88);
}

// From 48 mm: the plate is welded to the rod's end and stiffened by ribs of length L1.
void largePlateAnchor(Canvas& c)
{
    // Here rodEnd 788 equals the plate's back (770 + 18), so the rod ends flush with it.
    const PlateAnchor a{150, 12, 770, 18, 70, 788};
    constexpr double ribLength = 150;

    rod(c, a.y, a.radius, a.plateFace);
    pen(c, kInk, 1);
    // pen sets width 1 and then only the colour changes, so the ribs are filled light with thin
    // strokes. Each rib runs 150 back along the rod from the plate, spanning from the rod surface
    // to the plate's edge.
    c.ForeColor = kLightSteel;
    for (const double side : {-1.0, 1.0})
        fillTriangle(c, {a.plateFace - ribLength, a.y + side * a.radius},
                     {a.plateFace, a.y + side * a.radius}, {a.plateFace, a.y + side * a.halfSide});
    // Only the slanted edge of each rib gets a heavy line; its other two edges lie on the rod
    // outline and on the plate.
    pen(c, kInk, 2);
    for (const double side : {-1.0, 1.0})
        polyline(c, {{a.plateFace - ribLength, a.y + side * a.radius},
                     {a.plateFace, a.y + side * a.halfSide}});
    anchorPlate(c, a);
    centreLine(c, {kRodStart - 15, a.y}, {a.rodEnd + 15, a.y});

    commonDimensions(c, a.y, a.radius, a.plateFace, 240, 266);
    extensionLine(c, {a.plateFace, a.y + a.halfSide + 4}, {a.plateFace, 270});
    extensionLine(c, {a.plateFace - ribLength, a.y + a.radius + 4},
                  {a.plateFace - ribLength, 244});
    horizontalDimension(c, a.plateFace - ribLength, a.plateFace, 240, "L1");
    plateDimensions(c, a, 835, 62);
}

// ---- Plate-case drawings ---------------------------------------------------------------

// A supported or fixed edge: a heavy line with short strokes on its outer side.
void supportedEdge(Canvas& c, Point from, Point to, Point outward)
{
    pen(c, kInk, 3);
    line(c, from, to);
    pen(c, kInk, 1);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    // Strokes start 6 along the edge and repeat every 14, each going 9 outward and leaning 6 back
    // along the edge. Example: the bottom edge (60, 50) to (270, 50) with outward (0, -1) gets its
    // first stroke from (66, 50) to (60, 41).
    for (double along = 6; along < length; along += 14) {
        const Point p{from.x + ux * along, from.y + uy * along};
        line(c, p, {p.x + 9 * outward.x - 6 * ux, p.y + 9 * outward.y - 6 * uy});
    }
}

// Plan of a rectangular plate part; edges in the order bottom, right, top, left.
struct PlanPart {
    double left, bottom, right, top;
};

void planEdges(Canvas& c, const PlanPart& p, std::array<bool, 4> supported)
{
    // The corners run anticlockwise from the lower left, so edge i goes from corner i to corner i
    // + 1 and matches the bottom, right, top, left order of supported and outward.
    const std::array<Point, 4> corners = {{{p.left, p.bottom}, {p.right, p.bottom}, {p.right, p.top}, {p.left, p.top}}};
    const std::array<Point, 4> outward = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    pen(c, kInk, 1);
    // The part is filled first, so the edges drawn after it stay on top.
    box(c, p.left, p.bottom, p.right, p.top, QBColor(15));
    for (std::size_t i = 0; i < 4; ++i) {
        const Point from = corners[i], to = corners[(i + 1) % 4];
        if (supported[i]) {
            supportedEdge(c, from, to, outward[i]);
        } else {
            // A free edge is a thin dash-dot line; the style goes back to solid for the next edge.
            pen(c, kInk, 1, LineStyle::DashDot);
            line(c, from, to);
            c.DrawStyle = LineStyle::Solid;
        }
    }
}

// A pressed part: l along x, b along y, the pressure in the middle.
void pressedPart(Canvas& c, std::array<bool, 4> supported)
{
    // The part is 210 along x and 115 along y, with σ near its centre.
    const PlanPart p{60, 50, 270, 165};
    planEdges(c, p, supported);
    label(c, {(p.left + p.right) / 2 - 5, (p.bottom + p.top) / 2 + 9}, "σ");
    extensionLine(c, {p.left, p.top + 14}, {p.left, 196});
    extensionLine(c, {p.right, p.top + 14}, {p.right, 196});
    horizontalDimension(c, p.left, p.right, 192, "l");
    extensionLine(c, {p.right + 14, p.bottom}, {306, p.bottom});
    extensionLine(c, {p.right + 14, p.top}, {306, p.top});
    verticalDimension(c, 302, p.bottom, p.top, "b");
}

// An anchor in plan: the bolt's circle, its cross and the force's name.
void planAnchor(Canvas& c, Point at)
{
    pen(c, kInk, 2);
    c.Circle(at.x, at.y, 10);
    pen(c, kCentre, 1, LineStyle::DashDot);
    line(c, {at.x - 18, at.y}, {at.x + 18, at.y});
    line(c, {at.x, at.y - 18}, {at.x, at.y + 18});
    label(c, {at.x + 10, at.y + 30}, "S", kForce);
}

// A part 2a x b fixed on three or two edges with one anchor at a from the left and c from the
// bottom edge.
void anchoredPart(Canvas& c, std::array<bool, 4> fixed)
{
    const PlanPart p{50, 45, 260, 165};
    // The anchor sits in the middle of the 2a width and 50 above the bottom edge, at (155, 95).
    const Point anchor{(p.left + p.right) / 2, p.bottom + 50};
    planEdges(c, p, fixed);
    planAnchor(c, anchor);
    extensionLine(c, {p.left, p.top + 14}, {p.left, 196});
    extensionLine(c, {p.right, p.top + 14}, {p.right, 196});
    horizontalDimension(c, p.left, p.right, 192, "2a");
    // a runs from the left edge to the anchor at y 135, inside the part, and c rises from the
    // bottom edge to the anchor at x 195.
    horizontalDimension(c, p.left, anchor.x, 135, "a");
    verticalDimension(c, anchor.x + 40, p.bottom, anchor.y, "c");
    extensionLine(c, {anchor.x + 12, anchor.y}, {anchor.x + 44, anchor.y});
    extensionLine(c, {p.right + 14, p.bottom}, {296, p.bottom});
    extensionLine(c, {p.right + 14, p.top}, {296, p.top});
    verticalDimension(c, 292, p.bottom, p.top, "b");
}

// Case 1: a section through the column flange, the plate and the anchor pulled by S, and the
// plan of the plate strip of width bs with the lever arm ca.
void cantileverOverAnchor(Canvas& c)
{
    // x positions: flange face 40, weld toe 68 (8 past the 20-thick flange), plate edge 290 and
    // bolt 200. The section occupies y 215..345 of the picture and the plan y 40..180 below it.
    constexpr double flange = 40, weld = 68, edge = 290, bolt = 200;
    // section
    pen(c, kInk, 2);
    box(c, flange, 255, edge, 272, kSteel);
    box(c, flange, 272, flange + 20, 345, kLightSteel);
    pen(c, kInk, 1);
    fillTriangle(c, {flange + 20, 272}, {weld, 272}, {flange + 20, 280});
    pen(c, kInk, 6);
    line(c, {bolt, 215}, {bolt, 288});
    pen(c, kInk, 1);
    box(c, bolt - 12, 272, bolt + 12, 276, kLightSteel);
    box(c, bolt - 9, 276, bolt + 9, 286, kLightSteel);
    pen(c, kForce, 2);
    // S starts above the nut and points upward, away from the plate.
    arrow(c, {bolt, 294}, {bolt, 340});
    label(c, {bolt + 8, 340}, "S", kForce);
    // plan
    const PlanPart plate{flange, 40, edge, 180};
    pen(c, kInk, 1);
    box(c, plate.left, plate.bottom, plate.right, plate.top, std::nullopt);
    box(c, flange, plate.bottom, flange + 20, plate.top, kLightSteel);
    pen(c, kInk, 1, LineStyle::DashDot);
    line(c, {weld, plate.bottom}, {weld, plate.top});
    // Dashed lines at y 60 and 160 bound the strip, and bs is their 100-unit distance, measured at
    // x 255.
    line(c, {weld, 60}, {edge, 60});
    line(c, {weld, 160}, {edge, 160});
    c.DrawStyle = LineStyle::Solid;
    planAnchor(c, {bolt, 110});
    horizontalDimension(c, weld, bolt, 192, "ca");
    extensionLine(c, {bolt, 124}, {bolt, 196});
    verticalDimension(c, 255, 60, 160, "bs");
}

// Case 2: the plate cantilevers from the column flange over the pressure, which runs linearly
// from sigma s at the column to sigma e at the plate edge.
void cantileverUnderPressure(Canvas& c)
{
    constexpr double flange = 40, weld = 68, edge = 290, plateBottom = 150;
    pen(c, kInk, 2);
    box(c, flange, plateBottom, edge, plateBottom + 18, kSteel);
    box(c, flange, plateBottom + 18, flange + 20, 280, kLightSteel);
    pen(c, kInk, 1);
    fillTriangle(c, {flange + 20, plateBottom + 18}, {weld, plateBottom + 18}, {flange + 20, plateBottom + 26});
    // Pressure depths drawn below the plate bottom at 150: 70 units at the weld toe and 40 at the
    // plate edge.
    const double atColumn = 70, atEdge = 40;
    pen(c, kForce, 1);
    polyline(c, {{weld, plateBottom}, {weld, plateBottom - atColumn}, {edge, plateBottom - atEdge},
                 {edge, plateBottom}});
    // Arrows every 28 units start 20 in from the weld toe, each as deep as the linear pressure at
    // its x. Example: x 88 gives 70 - 30 * 20 / 222 ≈ 67.3, an arrow from y 82.7 up to 148.
    for (double x = weld + 20; x < edge; x += 28) {
        const double depth = atColumn + (atEdge - atColumn) * (x - weld) / (edge - weld);
        arrow(c, {x, plateBottom - depth}, {x, plateBottom - 2});
    }
    label(c, {weld - 50, plateBottom - atColumn + 18}, "σs", kForce);
    label(c, {edge - 24, plateBottom - atEdge - 6}, "σe", kForce);
    extensionLine(c, {weld, plateBottom - atColumn - 4}, {weld, 36});
    extensionLine(c, {edge, plateBottom - atEdge - 4}, {edge, 36});
    horizontalDimension(c, weld, edge, 40, "L");
}

}  // namespace

void drawGeneralDrawing(Canvas& canvas)
{
    // The section is drawn left of the plan in one picture; the final pen leaves a thin ink pen
    // set.
    startPicture(canvas, kGeneralDrawingWidthMm, kGeneralDrawingHeightMm);
    section(canvas);
    plan(canvas);
    pen(canvas, kInk, 1);
}

void drawAnchor(Canvas& canvas, AnchorKind kind)
{
    startPicture(canvas, kAnchorDrawingWidthMm, kAnchorDrawingHeightMm);
    // A kind outside the three cases leaves the cleared picture blank.
    switch (kind) {
    case AnchorKind::Hooked: hookedAnchor(canvas); break;
    case AnchorKind::Plate: plateAnchor(canvas); break;
    case AnchorKind::LargePlate: largePlateAnchor(canvas); break;
    }
    pen(canvas, kInk, 1);
}

void drawPlateCase(Canvas& canvas, int image)
{
    // Shared size for images 3 to 6 and any other value in the default branch.
    constexpr double kPartWidthMm = 33.7, kPartHeightMm = 22.3;
    switch (image) {
    case 1:
        startPicture(canvas, 32.3, 35.5);
        cantileverOverAnchor(canvas);
        break;
    case 2:
        startPicture(canvas, 32.3, 29.3);
        cantileverUnderPressure(canvas);
        break;
    case 3:
    case 4:
    case 5:
        startPicture(canvas, kPartWidthMm, kPartHeightMm);
        // Edges in the order bottom, right, top, left: image 3 supports all four, 4 frees the top,
        // 5 frees the top and the right.
        pressedPart(canvas, {true, image < 5, image == 3, true});
        break;
    default:
        startPicture(canvas, kPartWidthMm, kPartHeightMm);
        // Image 6 fixes three edges and leaves the top free; any other value here, including 0,
        // negatives and values above 6, fixes only the bottom and the left.
        anchoredPart(canvas, {true, image == 6, false, true});
        break;
    }
    pen(canvas, kInk, 1);
}

void drawWholePlateCompressed(Canvas& canvas)
{
    startPicture(canvas, kCaseSketchWidthMm, kCaseSketchHeightMm);
    // Five times a size in mm is half that size in user units, so this is the picture centre, and
    // the 300 x 200 plate is centred on it.
    const double middleX = kCaseSketchWidthMm * 5, middleY = kCaseSketchHeightMm * 5;
    const double halfLength = 150, halfWidth = 100;
    const double left = middleX - halfLength, right = middleX + halfLength;
    const double bottom = middleY - halfWidth, top = middleY + halfWidth;
    // The plate is hatched at spacing 12 with a heavy light pen, then outlined over the hatch.
    pen(canvas, kLightSteel, 3);
    hatchRectangle(canvas, left, bottom, right, top, 12);
    pen(canvas, kInk, 2);
    box(canvas, left, bottom, right, top, std::nullopt);
    centreLine(canvas, {left - 20, middleY}, {right + 20, middleY});
    centreLine(canvas, {middleX, bottom - 20}, {middleX, top + 20});
    pen(canvas, kInk, 1);
}

// ---- Force scheme of the ring report ---------------------------------------------------

constexpr double kRingAxis = 297;
constexpr double kRingFootingTop = 430, kRingPlateBottom = 442, kRingPlateTop = 458, kTubeTop = 640;
constexpr double kRingHalf = 170, kTubeOuter = 95, kTubeInner = 80, kRingBoltOffset = 135;
constexpr Point kPlanCentre{kRingAxis, 172};
constexpr double kPlanOuter = 150, kPlanInner = 70, kPlanBolts = 118;

void ringElevation(Canvas& c)
{
    // The ring footing runs from y 345 to 430; its grout box is drawn with the thin ink pen that
    // footingSection leaves set.
    constexpr double bottom = 345;
    footingSection(c, 60, 535, bottom, kRingFootingTop);
    box(c, kRingAxis - kRingHalf - 10, kRingFootingTop, kRingAxis + kRingHalf + 10, kRingPlateBottom, kLightSteel);
    pen(c, kInk, 2);
    box(c, kRingAxis - kRingHalf, kRingPlateBottom, kRingAxis + kRingHalf, kRingPlateTop, kSteel);
    // Each side gets a tube wall 15 thick, 80 to 95 from the axis, and a bolt 135 out that reaches
    // from 18 above the plate down to y 375, with a 22 x 12 nut on the plate.
    for (const double side : {-1.0, 1.0}) {
        box(c, kRingAxis + side * kTubeInner, kRingPlateTop, kRingAxis + side * kTubeOuter, kTubeTop, kLightSteel);
        const double x = kRingAxis + side * kRingBoltOffset;
        pen(c, kInk, 6);
        line(c, {x, kRingPlateTop + 18}, {x, bottom + 30});
        pen(c, kInk, 1);
        box(c, x - 11, kRingPlateTop, x + 11, kRingPlateTop + 12, kLightSteel);
        pen(c, kInk, 2);
    }
    centreLine(c, {kRingAxis, bottom - 10}, {kRingAxis, kTubeTop + 20});
}

// The plan: radii drawn from the centre at different angles, each with its name at its end.
void ringPlan(Canvas& c)
{
    pen(c, kInk, 3);
    c.Circle(kPlanCentre.x, kPlanCentre.y, kPlanOuter);
    c.Circle(kPlanCentre.x, kPlanCentre.y, kPlanInner);
    pen(c, kCentre, 1, LineStyle::DashDot);
    c.Circle(kPlanCentre.x, kPlanCentre.y, kPlanBolts);
    centreLine(c, {kPlanCentre.x - kPlanOuter - 20, kPlanCentre.y}, {kPlanCentre.x + kPlanOuter + 20, kPlanCentre.y});
    centreLine(c, {kPlanCentre.x, kPlanCentre.y - kPlanOuter - 20}, {kPlanCentre.x, kPlanCentre.y + kPlanOuter + 20});
    pen(c, kForce, 1);
    c.FillStyle = Canvas::Fill::Solid;
    c.FillColor = kForce;
    // Eight bolts every 45 degrees on the dashed bolt circle, filled solid in kForce; the fill is
    // reset before the radii are drawn.
    for (int bolt = 0; bolt < 8; ++bolt) {
        const Point at = onCircle(kPlanCentre, kPlanBolts, 45.0 * bolt);
        c.Circle(at.x, at.y, 9);
    }
    c.FillStyle = Canvas::Fill::Transparent;
    const std::array<std::tuple<double, double, const char*>, 3> radii = {
        {{kPlanOuter, 112, "Rz"}, {kPlanInner, 160, "Rw"}, {kPlanBolts, 247, "R"}}};
    // Each name is placed beside the point 0.6 of the way along its radius, 6 units right and a
    // label height plus 4 up.
    for (const auto& [radius, degrees, name] : radii) {
        pen(c, kInk, 1);
        arrow(c, kPlanCentre, onCircle(kPlanCentre, radius, degrees));
        const Point end = onCircle(kPlanCentre, radius * 0.6, degrees);
        label(c, {end.x + 6, end.y + kLabelHeight + 4}, name);
    }
}

void drawRingForces(Canvas& canvas)
{
    startPicture(canvas, kRingForcesWidthMm, kRingForcesHeightMm);
    ringElevation(canvas);
    // The loads sit on the tube top at (297, 640): N starts at y 745, the moment radius is 45, and
    // V points right at y 560 from x 412 to 482.
    loads(canvas, {{kRingAxis, kTubeTop}, 745, 45, 560, kRingAxis + kTubeOuter + 20, kRingAxis + kTubeOuter + 90});
    ringPlan(canvas);
    pen(canvas, kInk, 1);
}

// Example: image 3 gives "Grbla3.bmp".
std::string plateCaseDrawingFile(int image) { return "Grbla" + std::to_string(image) + ".bmp"; }

std::string anchorDrawingFile(AnchorKind kind)
{
    // The name uses the enum's integer value, so it changes if the numbering of AnchorKind
    // changes.
    return "Kotwa" + std::to_string(static_cast<int>(kind)) + ".bmp";
}

}  // namespace morvo
