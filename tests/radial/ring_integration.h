#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace morvo::test {

// The ring under a linear stress k (x − d) on its compressed part, integrated numerically over
// the chord width w(x) = 2√(Rz² − x²) − 2√(Rw² − x²), and its bolts summed one by one.
struct IntegratedRing {
    double Rz, Rw, R;
    int bolts;
    double As, n_Eb;

    double width(double x) const
    {
        const auto half = [](double r, double x) { return r * r > x * x ? std::sqrt(r * r - x * x) : 0.0; };
        return 2 * (half(Rz, x) - half(Rw, x));
    }

    // ∫ f(x) w(x) dx over [a, b], with w's square-root ends smoothed by x = a + (b − a)(1 − cos t)/2.
    template <typename F>
    double integrate(double a, double b, F f) const
    {
        static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                        0.5384693101056831, 0.9061798459386640};
        static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                          0.4786286704993665, 0.2369268850561891};
        constexpr int panels = 64;
        const double h = std::numbers::pi / panels;
        double sum = 0;
        for (int p = 0; p < panels; ++p)
            for (int q = 0; q < 5; ++q) {
                const double t = h * (p + 0.5 + nodes[q] / 2);
                const double x = a + (b - a) * (1 - std::cos(t)) / 2;
                sum += weights[q] * h / 2 * f(x) * width(x) * (b - a) / 2 * std::sin(t);
            }
        return sum;
    }

    // ∫ f(x) w(x) dx over the ring where x > d, split where the chord width has its kinks.
    template <typename F>
    double overCompressed(double d, F f) const
    {
        std::vector<double> cuts{std::max(d, -Rz)};
        for (double c : {-Rw, Rw})
            if (c > cuts.front() && c < Rz) cuts.push_back(c);
        cuts.push_back(Rz);
        double sum = 0;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) sum += integrate(cuts[i], cuts[i + 1], f);
        return sum;
    }

    double boltX(int i) const { return -R * std::cos(2 * std::numbers::pi * (i - 1) / bolts); }

    // Axial force and moment about the centre taken by the section at the axis d, gradient k.
    struct Resultant {
        double force, moment;
    };
    Resultant resultant(double d, double k) const
    {
        Resultant r{k * overCompressed(d, [d](double x) { return x - d; }),
                    k * overCompressed(d, [d](double x) { return (x - d) * x; })};
        for (int i = 1; i <= bolts; ++i) {
            const double y = d - boltX(i);
            if (y <= 0) continue;
            const double tension = n_Eb * k * As * y;
            r.force -= tension;
            r.moment -= tension * boltX(i);
        }
        return r;
    }

    // The axis d and gradient k at which the section carries N at the eccentricity e beyond the
    // kern: the root of moment − e · force, negative with the whole ring compressed (d = −Rz) and
    // positive with the concrete vanishing (d = Rz), found by bisection.
    struct Axis {
        double d, k;
    };
    Axis equilibrium(double N, double e) const
    {
        double lo = -Rz, hi = Rz;
        for (int step = 0; step < 60; ++step) {
            const double mid = (lo + hi) / 2;
            const Resultant r = resultant(mid, 1);
            (r.moment - e * r.force < 0 ? lo : hi) = mid;
        }
        return {lo, N / resultant(lo, 1).force};
    }

    double inertia() const { return overCompressed(-Rz, [](double x) { return x * x; }); }
    double area() const { return overCompressed(-Rz, [](double) { return 1.0; }); }
};

}  // namespace morvo::test
