#pragma once

#include "canvas/canvas.h"

namespace morvo {

// Figures of the small sketches of the input forms, drawn in pixels of the picture.

// Writes the text with its upper left corner at (x, y).
void label(Canvas& canvas, double x, double y, const char* text);

// An open arrowhead at `to`, pointing away from `from`.
void arrowHead(Canvas& canvas, Point from, Point to);
void arrow(Canvas& canvas, Point from, Point to);

// An arc about the centre from one angle to the other (degrees), with the head at its end.
void arcArrow(Canvas& canvas, Point centre, double radius, double fromDegrees, double toDegrees);

}  // namespace morvo
