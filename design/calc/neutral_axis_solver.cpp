#include "calc/neutral_axis_solver.h"

#include <cmath>

namespace morvo {

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kDegreesPerRadian = 180 / kPi;

constexpr double radians(double degrees) { return degrees / kDegreesPerRadian; }

// The searches of one case get a bound (a fraction of a second of work); running out of it
// counts as a search without a solution.
constexpr long kBalances = 2000000;
constexpr int kAngleSteps = 5000;

// Relative and absolute tolerance [kG·cm] of the moment check of a solution.
constexpr double kMomentTolerance = 0.01;
constexpr double kMomentToleranceAbsolute = 1000;

bool movingTowardsZero(double r, double before)
{
    return (r - before > 0 && r < 0) || (r - before <= 0 && r > 0);
}

}  // namespace

NeutralAxisSolver::NeutralAxisSolver(const Input& input) : in_(input)
{
    D_ = std::sqrt(in_.a * in_.a + in_.b * in_.b);
    thetaD_ = std::atan(in_.b / in_.a);
    startValues();
}

void NeutralAxisSolver::startValues()
{
    const double beta = std::atan(in_.yN / in_.xN);
    h_ = -D_ * std::cos(thetaD_ - beta);
    dh_ = 2 * in_.a / 10;
    if (beta >= kPi / 4) {
        dAlpha_ = (kPi / 2 - beta) / 5;
        alpha_ = beta + 2 * dAlpha_;
    } else {
        alpha_ = beta;
        const double degrees = alpha_ * kDegreesPerRadian;
        dAlpha_ = degrees > 10 ? (kPi / 2 - beta) / 5
                  : degrees > 5 ? radians(5)
                  : degrees > 1 ? radians(1)
                                : radians(0.1);
    }
    r2_ = 0;
    startAlpha_ = alpha_;
    startAlphaStep_ = dAlpha_;
}

bool NeutralAxisSolver::solve()
{
    continuation_ = false;
    balancesLeft_ = kBalances;
    if (!Iteruj_os()) return false;
    continuation_ = true;
    return Szukaj_rozwiazania() && inBalance();
}

NeutralAxisSolver::Zone NeutralAxisSolver::Strefa_sciskana(double a, double b, double c, double s,
                                                            double h)
{
    Zone zone;
    const double m = -c / s;
    const double q = h / s;
    zone.xTop = (b - q) / m;
    zone.yRight = m * a + q;
    zone.yLeft = -m * a + q;
    zone.xBottom = (-b - q) / m;
    const double K = b - m * a - q;

    const auto V = [&](double L) { return m * m * L * L * L / (6 * K); };
    const auto X = [&](double A, double x0) {
        return m * m / (24 * K) *
               (6 * A * A * (A - x0) * (A - x0) - 3 * (std::pow(A, 4) - std::pow(x0, 4)) +
                4 * x0 * (std::pow(A, 3) - std::pow(x0, 3)));
    };
    const auto Y = [&](double B, double y0) {
        return 1 / (24 * m * K) *
               (8 * std::pow(B, 3) * (y0 - B) - 6 * B * B * (y0 * y0 - B * B) + std::pow(y0, 4) -
                std::pow(B, 4));
    };

    if (zone.xTop > -a && zone.yRight > -b) zone.type = 1;
    else if (zone.xTop < -a && zone.yRight > -b) zone.type = 2;
    else if (zone.xTop > -a && zone.yRight < -b) zone.type = 3;
    else zone.type = 4;

    double Sx = X(a, zone.xTop);
    double Sy = Y(b, zone.yRight);
    zone.Q = V(a - zone.xTop);
    if (zone.type == 2 || zone.type == 4) {
        zone.Q -= V(-a - zone.xTop);
        Sx -= X(-a, zone.xTop);
        Sy -= Y(b, zone.yLeft);
    }
    if (zone.type == 3 || zone.type == 4) {
        zone.Q -= V(a - zone.xBottom);
        Sx -= X(a, zone.xBottom);
        Sy -= Y(-b, zone.yRight);
    }
    zone.xR = Sx / zone.Q;
    zone.yR = Sy / zone.Q;
    return zone;
}

void NeutralAxisSolver::Sumy_srub()
{
    odl_.fill(0);
    S1_ = 0;
    S2_ = 0;
    for (int i = 1; i <= in_.bolts; ++i) {
        const double d = in_.x[i] * c_ + in_.y[i] * s_ - h_;
        odl_[i] = d;
        if (d < 0) {
            S1_ += in_.As[i] * d;
            S2_ += in_.As[i] * d * d;
        }
    }
}

void NeutralAxisSolver::Rownowaga()
{
    zone_ = Strefa_sciskana(in_.a, in_.b, c_, s_, h_);
    Sumy_srub();
    const double dc = in_.a * c_ + in_.b * s_ - h_;
    const double dN = in_.xN * c_ + in_.yN * s_ - h_;
    k_ = in_.N / (zone_.Q * dc + in_.n * S1_);
    C_ = zone_.Q * dc * k_;
    const double dR = zone_.xR * c_ + zone_.yR * s_ - h_;
    tR_ = (zone_.yR - in_.yN) * c_ - (zone_.xR - in_.xN) * s_;
    r1_ = in_.N * dN - C_ * dR - in_.n * k_ * S2_;
}

void NeutralAxisSolver::Sily_w_srubach()
{
    Sumy_srub();
    r2_ = C_ * tR_;
    for (int i = 1; i <= in_.bolts; ++i) {
        if (odl_[i] >= 0) continue;
        const double t = (in_.y[i] - in_.yN) * c_ - (in_.x[i] - in_.xN) * s_;
        r2_ += in_.n * k_ * odl_[i] * in_.As[i] * t;
    }
}

bool NeutralAxisSolver::acceptPosition() const
{
    return std::fabs(dAlpha_) > radians(1) ? std::fabs(r1_) < 1000 : std::fabs(r1_) < 100;
}

bool NeutralAxisSolver::Iteruj_os()
{
    s_ = std::sin(alpha_);
    c_ = std::cos(alpha_);
    // Both ends of the range leave the axis parallel to an edge, where the zone formulas
    // divide by zero.
    if (!(alpha_ > 0 && alpha_ < kPi / 2)) return false;
    int reversals = 0;
    const auto balance = [&] {
        --balancesLeft_;
        Rownowaga();
    };

    bool signChanged = false;
    if (!continuation_) {
        balance();
        while (!signChanged) {
            if (balancesLeft_ <= 0) return false;
            h_ += dh_;
            r1Before_ = r1_;
            balance();
            if (r1_ < 0) signChanged = true;
            else if (r1Before_ <= r1_) {
                h_ -= dh_;
                dh_ *= 0.1;
            }
        }
    } else {
        h_ -= 2 * in_.a / 20;
        balance();
        dh_ = 1;
    }

    while (balancesLeft_ > 0) {
        if (signChanged) {
            reversals = 0;
            h_ -= dh_ * std::fabs(r1_) / (std::fabs(r1_) + std::fabs(r1Before_));
            if (acceptPosition()) return true;
            dh_ *= 0.1;
            if (std::fabs(dh_) < 0.01) return true;
            steps_ = 0;
            signChanged = false;
        }
        if (++steps_ == 32000) steps_ = 10;
        r1Before_ = r1_;
        h_ += dh_;
        balance();
        if (r1_ * r1Before_ < 0) {
            signChanged = true;
        } else if (movingTowardsZero(r1_, r1Before_)) {
        } else if (steps_ > 2) {
            steps_ = 0;
            h_ -= dh_;
            reversals = 0;
            dh_ *= 0.1;
        } else if (++reversals > 1) {
            reversals = 0;
            dh_ *= 0.1;
        } else {
            dh_ = -0.1 * dh_;
            h_ += dh_;
            steps_ = 0;
        }
    }
    return false;
}

void NeutralAxisSolver::stepAlphaWithinRange()
{
    // A step that would leave the range goes half-way to its bound instead.
    if (alpha_ + dAlpha_ <= 0) dAlpha_ = -alpha_ / 2;
    else if (alpha_ + dAlpha_ >= kPi / 2) dAlpha_ = (kPi / 2 - alpha_) / 2;
    alpha_ += dAlpha_;
}

bool NeutralAxisSolver::Szukaj_rozwiazania()
{
    Sily_w_srubach();
    int reversals = 0;
    for (int step = 0; step < kAngleSteps; ++step) {
        r2Before_ = r2_;
        stepAlphaWithinRange();
        if (!Iteruj_os()) return false;
        Sily_w_srubach();
        if (r2_ * r2Before_ >= 0) {
            if (movingTowardsZero(r2_, r2Before_)) continue;
            if (++reversals > 1) {
                reversals = 0;
                dAlpha_ *= 0.1;
            } else {
                dAlpha_ = -dAlpha_;
                alpha_ += dAlpha_;
            }
            continue;
        }
        alpha_ -= dAlpha_ * std::fabs(r2_) / (std::fabs(r2_) + std::fabs(r2Before_));
        if (!Iteruj_os()) return false;
        Sily_w_srubach();
        if (std::fabs(r2_) < 100) return true;
        dAlpha_ *= 0.1;
        if (std::fabs(dAlpha_) < radians(0.01)) return true;
    }
    return false;
}

bool NeutralAxisSolver::inBalance() const
{
    // Forces and moments of the concrete and the bolts at the final axis against the load.
    NeutralAxisSolver final = *this;
    final.Rownowaga();
    final.Sumy_srub();
    double Mx = in_.N * in_.xN - final.C_ * final.zone_.xR;
    double My = in_.N * in_.yN - final.C_ * final.zone_.yR;
    double Fz = in_.N - final.C_;
    for (int i = 1; i <= in_.bolts; ++i) {
        if (final.odl_[i] >= 0) continue;
        const double force = in_.n * final.k_ * final.odl_[i] * in_.As[i];
        Fz -= force;
        Mx -= force * in_.x[i];
        My -= force * in_.y[i];
    }
    const double moment = in_.N * std::hypot(in_.xN, in_.yN);
    const double tolerance = kMomentTolerance * moment + kMomentToleranceAbsolute;
    return final.k_ > 0 && final.zone_.Q > 0 && std::fabs(Fz) <= 1e-6 * in_.N &&
           std::fabs(Mx) <= tolerance && std::fabs(My) <= tolerance;
}

}  // namespace morvo
