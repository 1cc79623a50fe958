#pragma once

#include <array>

namespace morvo {

// The neutral axis of a rectangular base plate on concrete for one load case whose resultant
// lies outside the core. Origin at the plate centre; cm, kG, kG·cm, kG/cm², radians. The
// concrete stress is k·d where d = x·cos α + y·sin α − h > 0; a bolt with d < 0 carries n·k·d·As.
//
// The equilibrium is the minimum of a convex function of the stress plane σ = w0 + w1·x + w2·y
// (half the squared concrete stresses integrated over the plate plus n·As/2 times the squared
// bolt stresses in tension, less the work of the load): its gradient is the concrete and bolt
// resultants less the load. Damped Newton steps find it whenever it exists.
class NeutralAxisSolver {
public:
    static constexpr int kMaxBolts = 20;

    struct Input {
        double a = 0, b = 0;        // half length and half width of the plate
        double N = 0;               // axial force, compression positive
        double xN = 0, yN = 0;      // load point
        double n = 0;               // modular ratio
        int bolts = 0;
        std::array<double, kMaxBolts + 1> x{}, y{}, As{};  // bolts 1..bolts
    };

    // The part of the plate on the compressed side of the axis d = x·c + y·s − h, for an axis
    // whose compressed corner is (a, b) (c = cos α ≥ 0, s = sin α ≥ 0): its shape (1 corner
    // triangle, 2 across the length, 3 across the width, 4 all but the opposite corner), Q with
    // Q·d_c the integral of d over it (d_c the distance of the corner (a, b)), the point
    // (xR, yR) where its resultant acts, and where the axis meets the lines y = b, x = a,
    // x = −a and y = −b.
    struct Zone {
        int type = 0;
        double Q = 0, xR = 0, yR = 0;
        double xTop = 0, yRight = 0, yLeft = 0, xBottom = 0;
    };
    static Zone Strefa_sciskana(double a, double b, double c, double s, double h);

    explicit NeutralAxisSolver(const Input& input);

    // False when the load has no equilibrium on this plate and these bolts.
    bool solve();

    // The solution: the angle (−π < α ≤ π) and position of the axis, the stress gradient, the
    // concrete resultant and the bolt distances from the axis (negative on the tension side).
    double alpha() const { return alpha_; }
    double h() const { return h_; }
    double k() const { return k_; }
    double C() const { return C_; }
    double S1() const { return S1_; }
    const std::array<double, kMaxBolts + 1>& Sr_odl() const { return odl_; }

    // The compressed corner is (cornerX·a, cornerY·b), each sign ±1. The zone is described
    // with the plate mirrored so that this corner becomes (a, b).
    int cornerX() const { return cornerX_; }
    int cornerY() const { return cornerY_; }
    const Zone& zone() const { return zone_; }

private:
    struct Evaluation;
    Evaluation evaluate(const std::array<double, 3>& w) const;
    // The residual forces and moments are within the tolerance, relative to N and N·e.
    bool balanced(const Evaluation& e, double tolerance) const;
    bool lineSearch(std::array<double, 3>& w, Evaluation& e, const std::array<double, 3>& direction) const;
    void takeSolution(const std::array<double, 3>& w);

    Input in_;
    double scale_ = 1;  // lengths are divided by it inside the Newton steps
    double alpha_ = 0, h_ = 0, k_ = 0, C_ = 0, S1_ = 0;
    std::array<double, kMaxBolts + 1> odl_{};
    int cornerX_ = 1, cornerY_ = 1;
    Zone zone_;
};

}  // namespace morvo
