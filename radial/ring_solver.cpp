#include "radial/ring_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvo {

namespace {

constexpr double kPi = std::numbers::pi;

// First moment about the chord x = ρ cos θ of the circle segment beyond it, and the integral
// of (x − ρ cos θ) x over that segment.
struct SegmentMoments {
    double first, second;
};

SegmentMoments segment(double rho, double theta)
{
    const double s = std::sin(theta), c = std::cos(theta);
    const double r3 = rho * rho * rho;
    return {r3 * (s - theta * c - s * s * s / 3),
            r3 * rho / 12 * (3 * theta + std::sin(2 * theta) * (c * c - 2.5))};
}

// The part of the hole (radius Rw) on the compressed side of the axis at d.
SegmentMoments hole(double Rw, double d)
{
    if (Rw <= 0 || d >= Rw) return {0, 0};
    if (d <= -Rw) return {-kPi * Rw * Rw * d, kPi * Rw * Rw * Rw * Rw / 4};
    return segment(Rw, std::acos(d / Rw));
}

}  // namespace

RingSection::RingSection(double Rz, double Rw, double R, int bolts, double As, double n_Eb)
    : Rz_(Rz), Rw_(Rw), R_(R), bolts_(std::clamp(bolts, 0, kMaxBolts)), As_(As), n_Eb_(n_Eb)
{
    for (int i = 1; i <= bolts_; ++i) cosine_[i] = std::cos(2 * kPi * (i - 1) / bolts_);
}

double RingSection::A0() const { return kPi * (Rz_ * Rz_ - Rw_ * Rw_); }

double RingSection::W0() const
{
    const double Dz = 2 * Rz_, Dw = 2 * Rw_;
    return kPi / 32 * (Dz * Dz * Dz * Dz - Dw * Dw * Dw * Dw) / Dz;
}

double RingSection::R_rdzenia() const
{
    const double Dz = 2 * Rz_, Dw = 2 * Rw_;
    return Dz / 8 * (1 + (Dw / Dz) * (Dw / Dz));
}

RingEquilibrium Rownowaga_pierscienia(const RingSection& ring, double alpha, double N, double e)
{
    RingEquilibrium r;
    r.d = ring.Rz() * std::cos(alpha);
    const SegmentMoments outer = segment(ring.Rz(), alpha);
    const SegmentMoments inner = hole(ring.Rw(), r.d);
    r.A = outer.first - inner.first;
    // Only bolts in tension carry: every bolt once, by its distance from the axis.
    for (int i = 1; i <= ring.bolts(); ++i) {
        const double y = ring.boltDistance(i, r.d);
        if (y <= 0) continue;
        r.S1 += y;
        r.S2 += y * y;
    }
    const double bolts = ring.As() * ring.n_Eb();
    r.force = r.A - bolts * r.S1;
    // A bolt at y pulls at x = d − y: its moment about the centre is y (y − d).
    r.moment = outer.second - inner.second + bolts * (r.S2 - r.d * r.S1);
    r.residual = r.moment - e * r.force;
    r.k = N / r.force;
    r.T = r.k * bolts * r.S1;
    r.f = r.k * r.residual;
    return r;
}

std::optional<RingSolution> findRingNeutralAxis(const RingSection& ring, double N, double e)
{
    RingSolution solution;
    const auto evaluate = [&](double alpha) {
        ++solution.evaluations;
        return Rownowaga_pierscienia(ring, alpha, N, e);
    };
    // Below the equilibrium the compressed zone is too small: it has no compressive resultant,
    // or the moment it takes exceeds the load's.
    const auto belowEquilibrium = [](const RingEquilibrium& r) { return r.force <= 0 || r.residual > 0; };

    double low = 0, high = kPi;
    RingEquilibrium atHigh = evaluate(high);
    if (belowEquilibrium(atHigh)) return std::nullopt;
    while (solution.evaluations < kMaxRingEvaluations) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        const RingEquilibrium r = evaluate(middle);
        if (belowEquilibrium(r)) {
            low = middle;
        } else {
            high = middle;
            atHigh = r;
            if (r.residual == 0) break;
        }
    }
    // A sign change of the residual, not the edge where the section loses its resultant.
    const double scale = std::max(std::fabs(atHigh.moment), e * std::fabs(atHigh.force));
    if (!(std::fabs(atHigh.residual) <= 1e-9 * scale)) return std::nullopt;
    solution.alpha = high;
    solution.state = atHigh;
    return solution;
}

}  // namespace morvo
