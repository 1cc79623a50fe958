#pragma once

#include "canvas/canvas.h"

namespace morvo {

// The fixed drawing of the axes and the positive load directions: a plan of the plate with
// the x and y axes and the horizontal forces, and the XZ and YZ elevations with N and the
// moments M1 and M2 (a positive moment presses the plate edge on the positive side).
void Rysuj_osie(Canvas& canvas);

}  // namespace morvo
