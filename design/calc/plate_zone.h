#pragma once

namespace morvo {

// Area and first and second moments of the part of the rectangle −a ≤ x ≤ a, −b ≤ y ≤ b where
// the linear function w0 + w1·x + w2·y is positive (the whole rectangle, a part of it cut off by
// a straight line, or nothing).
struct ZoneMoments {
    double area = 0;
    double x = 0, y = 0;            // ∫x, ∫y
    double xx = 0, xy = 0, yy = 0;  // ∫x², ∫xy, ∫y²
};

ZoneMoments positiveZoneMoments(double a, double b, double w0, double w1, double w2);

}  // namespace morvo
