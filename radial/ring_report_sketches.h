#pragma once

#include "canvas/canvas.h"
#include "radial/morvokok.h"

namespace morvo {

// The sketches of the ring report, drawn in a square box of kRingSketchUnits drawing units,
// y downwards. The ring sketch is placed 59.8 mm square, a case sketch 26.4 mm square.
inline constexpr double kRingSketchUnits = 100;
inline constexpr double kRingSketchMm = 59.8, kCaseSketchMm = 26.4;

// Sets the canvas to a square picture of the given size on the report page.
void startRingSketch(Canvas& canvas, double sizeMm);

// The ring with its edges, the bolt circle dash-dotted and the bolts as red dots, bolt 1 to the
// right of the centre and the others clockwise.
void Szkic_pierscienia(Canvas& canvas, const MorvoKOK& k);

// The compressed zone of case n: the ring hatched beyond the neutral axis, the axis in red and
// the centre lines.
void Szkic_przypadku(Canvas& canvas, const MorvoKOK& k, int n);

// The picture shipped for a case without tension bolts: the ring hatched all over.
void drawWholeRingCompressed(Canvas& canvas);

}  // namespace morvo
