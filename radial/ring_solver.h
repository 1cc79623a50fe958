#pragma once

#include <array>
#include <optional>

namespace morvo {

// A ring-shaped base on concrete: an annulus (outer radius Rz, inner radius Rw) under a rigid
// ring, with equal bolts evenly on a concentric circle of radius R. Lengths in cm, areas in cm².
// The x axis runs from the centre towards the compressed edge; bolt 1 stands on the tension
// side of the axis, the others follow at the angular spacing.
class RingSection {
public:
    static constexpr int kMaxBolts = 50;

    RingSection(double Rz, double Rw, double R, int bolts, double As, double n_Eb);

    double Rz() const { return Rz_; }
    double Rw() const { return Rw_; }
    int bolts() const { return bolts_; }
    double As() const { return As_; }
    double n_Eb() const { return n_Eb_; }

    double A0() const;          // area π(Rz² − Rw²)
    double W0() const;          // section modulus π/32 (Dz⁴ − Dw⁴) / Dz
    double R_rdzenia() const;   // kern radius Dz/8 (1 + (Dw/Dz)²) = W0 / A0

    // Distance of bolt i (1-based) from a neutral axis at x = d, positive into the tension side.
    double boltDistance(int i, double d) const { return R_ * cosine_[i] + d; }

private:
    double Rz_, Rw_, R_;
    int bolts_;
    double As_, n_Eb_;
    std::array<double, kMaxBolts + 1> cosine_{};   // cos((i − 1)Δ), slot 0 unused
};

// The cracked section for one trial half-angle α of the compressed segment (0 < α < π): the
// neutral axis at d = Rz cos α, concrete stress k (x − d) for x > d, bolt stress n_Eb k y for a
// bolt in tension. Values per unit stress gradient k unless named otherwise.
struct RingEquilibrium {
    double d = 0;          // neutral axis [cm]
    double A = 0;          // first moment of the compressed concrete about the axis [cm³]
    double S1 = 0, S2 = 0; // sums of y and y² over the bolts in tension [cm], [cm²]
    double force = 0;      // resultant of concrete and bolts, A − As n_Eb S1
    double moment = 0;     // their moment about the centre
    double residual = 0;   // moment − e · force: zero at equilibrium with the load
    // With the load N: the stress gradient k = N / force, the bolt resultant T and the moment
    // residual f = k · residual [kG·cm], meaningful where force > 0.
    double k = 0, T = 0, f = 0;
};

// Rownowaga_pierscienia: the equilibrium of the cracked section at α under N [kG] at the
// eccentricity e [cm].
RingEquilibrium Rownowaga_pierscienia(const RingSection& ring, double alpha, double N, double e);

// The equilibrium of a cracked ring, found by bisection of the residual's sign change over
// 0 < α < π; evaluations counts the residuals computed.
struct RingSolution {
    double alpha = 0;
    RingEquilibrium state;
    int evaluations = 0;
};

// The largest number of residuals one search computes.
inline constexpr int kMaxRingEvaluations = 160;

// The neutral axis of a ring under N > 0 at an eccentricity e above the kern radius; nothing
// when no equilibrium exists (a section whose bolts cannot take tension).
std::optional<RingSolution> findRingNeutralAxis(const RingSection& ring, double N, double e);

}  // namespace morvo
