#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace morvo::test {

// ∫σ, ∫x·σ and ∫y·σ over the part of the plate where σ = k·(x·cos α + y·sin α − h) > 0:
// closed form across the width, Gauss–Legendre along the length between the points where the
// axis meets y = ±b (exact there: the integrands are polynomials of low degree in x).
struct Resultant {
    double F = 0, Mx = 0, My = 0;
};

inline Resultant concreteResultant(double a, double b, double alpha, double h, double k)
{
    const double c = std::cos(alpha), s = std::sin(alpha);
    const auto slice = [&](double x) {
        double lo = -b, hi = b;
        if (s > 0) lo = std::max(lo, (h - x * c) / s);
        else if (s < 0) hi = std::min(hi, (h - x * c) / s);
        else if (x * c - h <= 0) hi = lo;
        Resultant r;
        if (hi <= lo) return r;
        const double base = x * c - h;
        r.F = k * (base * (hi - lo) + s * (hi * hi - lo * lo) / 2);
        r.Mx = x * r.F;
        r.My = k * (base * (hi * hi - lo * lo) / 2 + s * (hi * hi * hi - lo * lo * lo) / 3);
        return r;
    };
    std::vector<double> cuts{-a, a};
    if (c != 0)
        for (double edge : {b, -b}) {
            const double x = (h - edge * s) / c;
            if (x > -a && x < a) cuts.push_back(x);
        }
    std::sort(cuts.begin(), cuts.end());
    const std::array<double, 5> nodes{0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                      0.9061798459386640};
    const std::array<double, 5> weights{0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                        0.2369268850561891, 0.2369268850561891};
    Resultant total;
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const double mid = (cuts[piece] + cuts[piece + 1]) / 2, half = (cuts[piece + 1] - cuts[piece]) / 2;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Resultant r = slice(mid + half * nodes[i]);
            total.F += weights[i] * half * r.F;
            total.Mx += weights[i] * half * r.Mx;
            total.My += weights[i] * half * r.My;
        }
    }
    return total;
}

}  // namespace morvo::test
