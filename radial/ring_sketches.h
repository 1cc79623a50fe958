#pragma once

#include "canvas/canvas.h"

namespace morvo {

// The fixed sketches of the ring program's input form: the ring in plan with its radii Rz and
// Rw and the bolt circle R, and the positive directions of the loads N, M and V on the ring.
void Rysuj_pierscien(Canvas& canvas);
void Rysuj_obciazenia(Canvas& canvas);

}  // namespace morvo
