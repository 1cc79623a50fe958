#include "calc/neutral_axis_solver.h"

#include "calc/plate_zone.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvo {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Newton steps of one case; a load with an equilibrium needs a few dozen at most.
constexpr int kNewtonSteps = 200;
constexpr int kBisections = 60;
constexpr double kSlopeFraction = 0.1;
// Force and moment residuals accepted, relative to N and N·e.
constexpr double kTolerance = 1e-10;
// Accepted where rounding stops the line search short of kTolerance.
constexpr double kRoundingTolerance = 1e-8;

double dot(const Vector& u, const Vector& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// The lower triangle L with L·Lᵀ = H + shift·I; nothing when that is not positive definite.
std::optional<Matrix> cholesky(const Matrix& H, double shift)
{
    Matrix L{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = H[i][j] + (i == j ? shift : 0);
            for (int p = 0; p < j; ++p) sum -= L[i][p] * L[j][p];
            if (i != j) {
                L[i][j] = sum / L[j][j];
            } else if (sum > 0) {
                L[i][i] = std::sqrt(sum);
            } else {
                return std::nullopt;
            }
        }
    }
    return L;
}

// Solves L·Lᵀ·x = r.
Vector substitute(const Matrix& L, const Vector& r)
{
    Vector y{}, x{};
    for (int i = 0; i < 3; ++i) {
        double sum = r[i];
        for (int p = 0; p < i; ++p) sum -= L[i][p] * y[p];
        y[i] = sum / L[i][i];
    }
    for (int i = 2; i >= 0; --i) {
        double sum = y[i];
        for (int p = i + 1; p < 3; ++p) sum -= L[p][i] * x[p];
        x[i] = sum / L[i][i];
    }
    return x;
}

// Solves H·x = r for a symmetric positive semi-definite H, with a small shift of the diagonal
// where H is singular (a zone without area and fewer than three bolts in tension).
std::optional<Vector> solveSymmetric(const Matrix& H, const Vector& r)
{
    const double shift = 1e-12 * (H[0][0] + H[1][1] + H[2][2]);
    for (double extra : {0.0, shift, 1e3 * shift})
        if (const auto L = cholesky(H, extra)) return substitute(*L, r);
    return std::nullopt;
}

}  // namespace

// The gradient of the function minimised (the resultants less the load) and its Hessian, in
// the scaled lengths x / scale_: σ = w0 + w1·x + w2·y.
struct NeutralAxisSolver::Evaluation {
    Vector gradient{};
    Matrix hessian{};
};

NeutralAxisSolver::NeutralAxisSolver(const Input& input) : in_(input)
{
    scale_ = std::max(in_.a, in_.b);
}

NeutralAxisSolver::Evaluation NeutralAxisSolver::evaluate(const Vector& w) const
{
    const double L = scale_, area = L * L;
    const ZoneMoments m = positiveZoneMoments(in_.a / L, in_.b / L, w[0], w[1], w[2]);
    const Matrix concrete{{{m.area * area, m.x * area, m.y * area},
                           {m.x * area, m.xx * area, m.xy * area},
                           {m.y * area, m.xy * area, m.yy * area}}};
    Evaluation e;
    e.hessian = concrete;
    const Vector load{in_.N, in_.N * in_.xN / L, in_.N * in_.yN / L};
    for (int i = 0; i < 3; ++i) e.gradient[i] = dot(concrete[i], w) - load[i];
    for (int i = 1; i <= in_.bolts; ++i) {
        const Vector X{1, in_.x[i] / L, in_.y[i] / L};
        const double stress = dot(w, X);
        if (stress >= 0) continue;
        const double stiffness = in_.n * in_.As[i];
        for (int r = 0; r < 3; ++r) {
            e.gradient[r] += stiffness * stress * X[r];
            for (int c = 0; c < 3; ++c) e.hessian[r][c] += stiffness * X[r] * X[c];
        }
    }
    return e;
}

bool NeutralAxisSolver::balanced(const Evaluation& e, double tolerance) const
{
    const double force = tolerance * in_.N;
    const double moment = tolerance * in_.N * std::max(1.0, std::hypot(in_.xN, in_.yN) / scale_);
    return std::fabs(e.gradient[0]) <= force && std::fabs(e.gradient[1]) <= moment &&
           std::fabs(e.gradient[2]) <= moment;
}

bool NeutralAxisSolver::solve()
{
    // Start from the stress plane of the whole plate in compression (a uniform stress puts all
    // of it in compression and no bolt in tension).
    const Evaluation wholePlate = evaluate({1, 0, 0});
    auto w = solveSymmetric(wholePlate.hessian, {in_.N, in_.N * in_.xN / scale_, in_.N * in_.yN / scale_});
    if (!w) return false;
    Evaluation e = evaluate(*w);
    for (int step = 0; step < kNewtonSteps && !balanced(e, kTolerance); ++step) {
        const auto newton = solveSymmetric(e.hessian, {-e.gradient[0], -e.gradient[1], -e.gradient[2]});
        if (!newton || !lineSearch(*w, e, *newton)) break;
    }
    if (!balanced(e, kRoundingTolerance)) return false;
    takeSolution(*w);
    return k_ > 0 && zone_.Q > 0;
}

// Moves w along the direction to where the slope of the convex function along it has fallen to
// a tenth of its size (the full step when it has, else by bisection). Slopes, unlike the values
// of the function, keep their precision close to the minimum.
bool NeutralAxisSolver::lineSearch(Vector& w, Evaluation& e, const Vector& direction) const
{
    const double slope = dot(e.gradient, direction);
    if (!(slope < 0)) return false;
    const auto at = [&](double t) {
        return Vector{w[0] + t * direction[0], w[1] + t * direction[1], w[2] + t * direction[2]};
    };
    double low = 0, high = 1, t = 1;
    for (int bisection = 0; bisection < kBisections; ++bisection) {
        const Evaluation trial = evaluate(at(t));
        const double trialSlope = dot(trial.gradient, direction);
        if (!std::isfinite(trialSlope)) return false;
        if (std::fabs(trialSlope) <= kSlopeFraction * -slope || (t == 1 && trialSlope < 0)) {
            w = at(t);
            e = trial;
            return true;
        }
        (trialSlope < 0 ? low : high) = t;
        t = (low + high) / 2;
    }
    return false;
}

void NeutralAxisSolver::takeSolution(const Vector& w)
{
    const double gx = w[1] / scale_, gy = w[2] / scale_;
    k_ = std::hypot(gx, gy);
    if (!(k_ > 0)) return;
    const double c = gx / k_, s = gy / k_;
    h_ = -w[0] / k_;
    alpha_ = std::atan2(s, c);
    cornerX_ = c >= 0 ? 1 : -1;
    cornerY_ = s >= 0 ? 1 : -1;
    zone_ = Strefa_sciskana(in_.a, in_.b, std::fabs(c), std::fabs(s), h_);
    C_ = zone_.Q * (in_.a * std::fabs(c) + in_.b * std::fabs(s) - h_) * k_;
    odl_.fill(0);
    S1_ = 0;
    for (int i = 1; i <= in_.bolts; ++i) {
        odl_[i] = in_.x[i] * c + in_.y[i] * s - h_;
        if (odl_[i] < 0) S1_ += in_.As[i] * odl_[i];
    }
}

NeutralAxisSolver::Zone NeutralAxisSolver::Strefa_sciskana(double a, double b, double c, double s, double h)
{
    Zone zone;
    // Where the axis meets the edge lines; infinite where it runs parallel to them.
    zone.xTop = (h - s * b) / c;
    zone.yRight = (h - c * a) / s;
    zone.yLeft = (h + c * a) / s;
    zone.xBottom = (h + s * b) / c;
    if (zone.xTop > -a && zone.yRight > -b) zone.type = 1;
    else if (zone.xTop < -a && zone.yRight > -b) zone.type = 2;
    else if (zone.xTop > -a && zone.yRight < -b) zone.type = 3;
    else zone.type = 4;

    const ZoneMoments m = positiveZoneMoments(a, b, -h, c, s);
    const double integral = c * m.x + s * m.y - h * m.area;  // of d over the zone
    zone.Q = integral / (a * c + b * s - h);
    zone.xR = (c * m.xx + s * m.xy - h * m.x) / integral;
    zone.yR = (c * m.xy + s * m.yy - h * m.y) / integral;
    return zone;
}

}  // namespace morvo
