#pragma once

#include <array>

namespace morvo {

// The neutral axis of a rectangular base plate on concrete for one load case whose resultant
// lies outside the core. Origin at the plate centre, both moments positive (the compressed
// corner is (a, b)); cm, kG, kG·cm, kG/cm², radians. The concrete stress is k·d on the side
// where d = x·cos α + y·sin α − h > 0; a bolt with d < 0 carries n·k·d·As.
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

    // The part of the plate on the compressed side of the axis d = x·c + y·s − h (c = cos α,
    // s = sin α, 0 < α < 90°): its shape (1 corner triangle, 2 across the length, 3 across the
    // width, 4 all but the opposite corner), Q with Q·d_c the integral of d over it (d_c the
    // distance of the corner (a, b)), the point (xR, yR) where its resultant acts, and where
    // the axis meets the lines y = b, x = a, x = −a and y = −b.
    struct Zone {
        int type = 0;
        double Q = 0, xR = 0, yR = 0;
        double xTop = 0, yRight = 0, yLeft = 0, xBottom = 0;
    };
    static Zone Strefa_sciskana(double a, double b, double c, double s, double h);

    explicit NeutralAxisSolver(const Input& input);

    // The search over h at the start angle, then the search over the angle. False when a
    // search ends without a solution or the solution found is not in equilibrium.
    bool solve();

    // The solution: the angle and position of the axis; the stress gradient, the concrete
    // resultant and the compressed zone of the last balance; the bolt distances from the axis.
    double alpha() const { return alpha_; }
    double h() const { return h_; }
    double k() const { return k_; }
    double C() const { return C_; }
    const Zone& zone() const { return zone_; }
    double S1() const { return S1_; }
    const std::array<double, kMaxBolts + 1>& Sr_odl() const { return odl_; }

    // Start values of the search for the direction β of the eccentricity.
    double startAlpha() const { return startAlpha_; }
    double startAlphaStep() const { return startAlphaStep_; }

private:
    void startValues();
    void Sumy_srub();
    void Rownowaga();
    void Sily_w_srubach();
    bool Iteruj_os();
    bool Szukaj_rozwiazania();
    bool acceptPosition() const;
    bool inBalance() const;
    void stepAlphaWithinRange();

    Input in_;
    double D_ = 0, thetaD_ = 0;
    double alpha_ = 0, dAlpha_ = 0, h_ = 0, dh_ = 0;
    double r1_ = 0, r1Before_ = 0, r2_ = 0, r2Before_ = 0;
    double c_ = 0, s_ = 0;
    double k_ = 0, C_ = 0, tR_ = 0;
    Zone zone_;
    double S1_ = 0, S2_ = 0;
    std::array<double, kMaxBolts + 1> odl_{};
    bool continuation_ = false;  // a search over h inside the search over the angle
    int steps_ = 0;              // steps of the fine march over h
    long balancesLeft_ = 0;
    double startAlpha_ = 0, startAlphaStep_ = 0;
};

}  // namespace morvo
