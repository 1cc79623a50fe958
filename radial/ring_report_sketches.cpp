/*
 * Draws the ring report's pictures on a Canvas scaled to a square of kRingSketchUnits units
 * centred at kMiddle, with y pointing downwards. startRingSketch sizes and scales the canvas.
 * Szkic_pierscienia draws the ring in plan with its bolts, and Szkic_przypadku hatches the
 * compressed zone of one case. drawWholeRingCompressed starts its own canvas and hatches the whole
 * ring. Colour, width and style are shared canvas state. All three drawings end with ink colour,
 * solid lines and width 1.
 */
#include "radial/ring_report_sketches.h"

#include "canvas/picture_renderer.h"
#include "report/artwork.h"

#include <cmath>

namespace morvo {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kBoltDotRadius = 2.5;
constexpr int kHatchSteps = 30;
// No real ring is given for this picture, so its hole is drawn at half the outer radius.
constexpr double kShippedInnerRatio = 0.5;

const Rgb kInk = QBColor(0);
const Rgb kHatch = QBColor(7);
const Rgb kCentreLine = QBColor(3);
const Rgb kRed = QBColor(12);

constexpr double kMiddle = kRingSketchUnits / 2;

// The ring of outer radius R and inner radius ri hatched by vertical strokes from its right
// edge to the line x = axis (from the centre), leaving the hole free; then its two edges.
void hatchedRing(Canvas& c, double R, double ri, double axis)
{
    c.ForeColor = kHatch;
    c.DrawWidth = 3;
    // Strokes run for i = 1 to 29, so neither the right edge (zero length) nor the axis itself is
    // stroked. For R = 49 and axis = -49, step = 98 / 30.
    const double step = (R - axis) / kHatchSteps;
    for (int i = 1; i < kHatchSteps; ++i) {
        const double x = R - i * step;
        const double h = std::sqrt(R * R - x * x);
        // A stroke with |x| ≥ ri misses the hole and spans the full chord ±h. Otherwise it is
        // split into two pieces, one above and one below the hole's chord ±g.
        if (x > ri || ri * ri - x * x <= 0) {
            c.Line(kMiddle + x, kMiddle + h, kMiddle + x, kMiddle - h);
        } else {
            const double g = std::sqrt(ri * ri - x * x);
            c.Line(kMiddle + x, kMiddle + h, kMiddle + x, kMiddle + g);
            c.Line(kMiddle + x, kMiddle - g, kMiddle + x, kMiddle - h);
        }
    }
    c.ForeColor = kInk;
    c.DrawWidth = 2;
    c.Circle(kMiddle, kMiddle, R);
    c.Circle(kMiddle, kMiddle, ri);
}

void centreLines(Canvas& c)
{
    c.DrawStyle = LineStyle::DashDot;
    c.DrawWidth = 1;
    c.ForeColor = kCentreLine;
    // The centre lines span only the middle 20 % to 80 % of the box.
    c.Line(kMiddle, 0.2 * kRingSketchUnits, kMiddle, 0.8 * kRingSketchUnits);
    c.Line(0.2 * kRingSketchUnits, kMiddle, 0.8 * kRingSketchUnits, kMiddle);
    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = kInk;
}

}  // namespace

void startRingSketch(Canvas& c, double sizeMm)
{
    // The size is rounded to whole pixels, then converted to twips. The Scale call maps any size
    // to 0 to 100 units.
    const double pixels = std::round(sizeMm * kArtworkPixelsPerMm);
    c.setSize(pixels * kTwipsPerPixel, pixels * kTwipsPerPixel);
    c.Scale(0, 0, kRingSketchUnits, kRingSketchUnits);
    c.Cls();
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    c.FillStyle = Canvas::Fill::Transparent;
    c.ForeColor = kInk;
}

void Szkic_pierscienia(Canvas& c, const MorvoKOK& k)
{
    const double R = 0.48 * kRingSketchUnits;
    // Lines as heavy as the case sketches' once the report shrinks the picture to its place.
    c.DrawWidth = 3;
    c.Circle(kMiddle, kMiddle, R);
    // The inner circle and the bolt circle are scaled by their ratio to Rz_cm, so proportions hold
    // at any size: Rz 30 cm, Rw 15 cm gives an inner radius of 24 units.
    c.Circle(kMiddle, kMiddle, R * k.Rw_cm / k.Rz_cm);
    c.DrawStyle = LineStyle::DashDot;
    const double r = R * k.R_srub_cm / k.Rz_cm;
    c.Circle(kMiddle, kMiddle, r);
    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = kRed;
    c.FillColor = kRed;
    c.FillStyle = Canvas::Fill::Solid;
    // Bolt 1 sits at angle 0, right of the centre. Because y points down, growing angles run
    // clockwise; 8 bolts stand 45° apart.
    const Single step = static_cast<Single>(kTwoPi / k.Liczba_srub);
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        const double t = (i - 1) * static_cast<double>(step);
        c.Circle(kMiddle + r * std::cos(t), kMiddle + r * std::sin(t), kBoltDotRadius);
    }
    c.FillStyle = Canvas::Fill::Transparent;
    c.ForeColor = kInk;
    c.DrawWidth = 1;
}

void Szkic_przypadku(Canvas& c, const MorvoKOK& k, int n)
{
    const double R = 0.49 * kRingSketchUnits;
    // Os_a in cm is scaled like the radii, so a negative Os_a puts the axis left of the centre and
    // hatches more of the ring.
    const double axis = R * k.Os_a[n] / k.Rz_cm;
    hatchedRing(c, R, R * k.Rw_cm / k.Rz_cm, axis);
    c.ForeColor = kRed;
    c.Line(kMiddle + axis, kMiddle + R, kMiddle + axis, kMiddle - R);
    centreLines(c);
}

void drawWholeRingCompressed(Canvas& c)
{
    startRingSketch(c, kCaseSketchMm);
    const double R = 0.49 * kRingSketchUnits;
    // With the axis at −R, the hatching runs from edge to edge.
    hatchedRing(c, R, kShippedInnerRatio * R, -R);
    centreLines(c);
}

}  // namespace morvo
