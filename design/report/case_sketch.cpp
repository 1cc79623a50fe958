#include "report/case_sketch.h"

#include "canvas/picture_renderer.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr int kHatchLines = 20;
constexpr double kSpare = 1.05;          // room around the plate
constexpr double kPointRadius = 20;      // mm
constexpr double kLabelShare = 0.75;     // labels stand at this share of the point's distance

const Rgb kHatch = QBColor(7);
const Rgb kOutline = QBColor(0);
const Rgb kNeutralAxis = QBColor(12);
const Rgb kCentreLine = QBColor(3);

// The plate corner in the compressed zone, by orientation 1..4.
Point compressedCorner(Integer orientation, Single halfX, Single halfY)
{
    const Single x = orientation <= 2 ? halfX : -halfX;
    const Single y = orientation % 2 == 1 ? halfY : -halfY;
    return {x, y};
}

// Lines enough that neighbours of the 3-pixel pen overlap where their ends lie furthest apart, so
// a large zone shows no white stripes; never fewer than 20.
int hatchLineCount(double longestSlideMm, double pixelsPerMm)
{
    constexpr double kLargestStepPixels = 2;
    return std::max(kHatchLines, static_cast<int>(std::ceil(longestSlideMm * pixelsPerMm / kLargestStepPixels)));
}

double distance(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); }

// A fan over the half of the plate on the corner's side of the diagonal through the corners
// (-cx, cy) and (cx, -cy).
void Kreskowanie(Canvas& c, Point corner, double pixelsPerMm)
{
    const int lines = hatchLineCount(2 * std::max(std::fabs(corner.x), std::fabs(corner.y)), pixelsPerMm);
    for (int i = 1; i <= lines; ++i) {
        const double t = static_cast<double>(i) / lines;
        c.Line(std::lerp(-corner.x, corner.x, t), corner.y, corner.x, std::lerp(-corner.y, corner.y, t));
    }
}

// Lines from A to B whose ends slide along their plate edges towards the corner's coordinate;
// the last one lies where the zone's hatch ends (an edge, the diagonal or the corner itself).
void hatchZone(Canvas& c, Integer zone, Point corner, Point a, Point b, double pixelsPerMm)
{
    const bool aSlidesAlongX = zone == 1 || zone == 3;
    const bool bSlidesAlongY = zone == 1 || zone == 2;
    if (zone == 4) Kreskowanie(c, corner, pixelsPerMm);
    const Point aEnd = aSlidesAlongX ? Point{corner.x, a.y} : Point{a.x, corner.y};
    const Point bEnd = bSlidesAlongY ? Point{b.x, corner.y} : Point{corner.x, b.y};
    const int lines = hatchLineCount(std::max(distance(a, aEnd), distance(b, bEnd)), pixelsPerMm);
    for (int i = 1; i <= lines; ++i) {
        const double t = static_cast<double>(i) / lines;
        c.Line(std::lerp(a.x, aEnd.x, t), std::lerp(a.y, aEnd.y, t), std::lerp(b.x, bEnd.x, t),
               std::lerp(b.y, bEnd.y, t));
    }
}

void markPoint(Canvas& c, Point point, const char* name)
{
    c.Circle(point.x, point.y, kPointRadius);
    c.CurrentX = kLabelShare * point.x;
    c.CurrentY = kLabelShare * point.y;
    c.Print(name);
}

std::string floorText(Single value) { return numberText(static_cast<Single>(Int(value)), "."); }

}  // namespace

void Szkic_przypadku(Canvas& picture, const MorvoK& k, ReportText& report)
{
    const int n = k.Nr_przyp;
    Canvas& c = picture;

    const double width = std::round(c.deviceWidth()), height = std::round(c.deviceHeight());
    const double scale = std::min(width / (k.Lx_cm * kSpare * 10), height / (k.Ly_cm * kSpare * 10));
    c.Scale(-width / (2 * scale), height / (2 * scale), width / (2 * scale), -height / (2 * scale));

    // The points in mm, as Singles like the solver's results.
    const Single xA = 10 * k.XA[n], yA = 10 * k.YA[n], xB = 10 * k.XB[n], yB = 10 * k.YB[n];
    const Point a{xA, yA}, b{xB, yB};
    const Single halfX = 10 * k.Lx_cm / 2, halfY = 10 * k.Ly_cm / 2;

    c.ForeColor = kHatch;
    c.DrawWidth = 3;
    const Integer orientation = k.Typ_orient[n], zone = k.Typ_strefy[n];
    if (orientation >= 1 && orientation <= 4 && zone >= 1 && zone <= 4)
        hatchZone(c, zone, compressedCorner(orientation, halfX, halfY), a, b, scale / kTwipsPerPixel);

    c.ForeColor = kOutline;
    c.DrawWidth = 2;
    c.Line(-halfX, -halfY, halfX, -halfY);
    c.Line(halfX, -halfY, halfX, halfY);
    c.Line(halfX, halfY, -halfX, halfY);
    c.Line(-halfX, halfY, -halfX, -halfY);

    c.ForeColor = kNeutralAxis;
    c.DrawWidth = 1;
    c.Line(a.x, a.y, b.x, b.y);

    c.DrawStyle = LineStyle::Solid;
    c.FillStyle = Canvas::Fill::Solid;
    c.FillColor = kNeutralAxis;
    markPoint(c, a, "A");
    markPoint(c, b, "B");

    report.Opis_AB[n - 1] = k.Teksty[45] + floorText(xA) + "," + floorText(yA) + "), B(" +
                            floorText(xB) + "," + floorText(yB) + ")";

    c.DrawStyle = LineStyle::DashDot;
    c.ForeColor = kCentreLine;
    c.Line(kSpare * halfX, 0, -kSpare * halfX, 0);
    c.Line(0, kSpare * halfY, 0, -kSpare * halfY);

    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = kHatch;
    c.FillColor = QBColor(15);
}

}  // namespace morvo
