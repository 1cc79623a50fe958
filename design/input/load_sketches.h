#pragma once

#include "canvas/canvas.h"

#include <string>

namespace morvo {

// The sketches of the column statics tool, drawn on a canvas at their picture's pixel size and
// shipped beside the programs as bitmaps.

// The loads of the details dialog, 110 x 194 pixels: 1 a vertical force P at the column top
// with its eccentricities, 2 and 3 the moments Mxz and Myz, 4 and 5 the forces Hx and Hy at a
// height h, 6 and 7 a line load along x and along y from p1 at h1 to p2 at h2.
inline constexpr int kLoadSketches = 7;
inline constexpr int kLoadSketchWidth = 110, kLoadSketchHeight = 194;
void drawLoadSketch(Canvas& canvas, int sketch);
// "Obciaz1.bmp" to "Obciaz7.bmp".
std::string loadSketchFile(int sketch);

// The column on its base plate with the axes x and y at the column top and z pointing down.
inline constexpr const char* kColumnSketchFile = "Slup.bmp";
inline constexpr int kColumnSketchWidth = 140, kColumnSketchHeight = 266;
void drawColumnSketch(Canvas& canvas);

}  // namespace morvo
