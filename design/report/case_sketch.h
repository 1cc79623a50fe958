#pragma once

#include "canvas/canvas.h"
#include "common/morvok.h"
#include "report/report_text.h"

namespace morvo {

// Size of the results window's sketch picture, twips.
inline constexpr double kCaseSketchWidth = 2100, kCaseSketchHeight = 1425;

// Draws the plan of case Nr_przyp into the picture: the plate, its compressed zone hatched,
// the neutral axis from A to B with the points labelled, and the centre lines; one unit is a
// millimetre of the plate, the origin is the plate's centre. Sets the case's Opis_AB.
void Szkic_przypadku(Canvas& picture, const MorvoK& k, ReportText& report);

}  // namespace morvo
