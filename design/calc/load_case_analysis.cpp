/*
 * Analyses one load case and appends its report lines to the shared state. The case is first
 * mirrored so that both moments are positive, its moments are converted to kG·cm and its
 * eccentricity is derived. A load point inside the plate's core rhombus takes the whole-plate
 * path, N/A + M1/W1 + M2/W2. Any other load goes to NeutralAxisSolver for the axis, the bolt
 * stresses and the corner stress. Both paths then run the concrete check and the horizontal force
 * check. Each failed check clears k_.Sruby_ok.
 */
#include "calc/load_case_analysis.h"

#include "calc/neutral_axis_solver.h"
#include "common/bolt_shear.h"
#include "common/messages.h"
#include "format/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace morvo {

namespace {

// 1 kG/cm² is 9.80665 N/cm², which is 0.0980665 MPa.
constexpr double kMPa_per_kG_cm2 = 9.80665 / 100;
// A moment of at most this much [kNm] is replaced by a small one, so neither is ever zero.
constexpr double kSmallMoment = 0.006;

// A plate coordinate pair in cm.
struct Point {
    double x = 0, y = 0;
};

// Points A and B where the neutral axis leaves the plate, by the shape of the compressed zone,
// in the plate mirrored so that the compressed corner is (a, b).
std::pair<Point, Point> axisEnds(const NeutralAxisSolver::Zone& zone, double a, double b)
{
    // Maps the solver's zone type to the two edges that the axis crosses. Type 1 cuts the top and
    // right edges, type 2 the left and right edges, type 3 the top and bottom edges, and type 4
    // the left and bottom edges.
    switch (zone.type) {
    case 1: return {{zone.xTop, b}, {a, zone.yRight}};
    case 2: return {{-a, zone.yLeft}, {a, zone.yRight}};
    case 3: return {{zone.xTop, b}, {zone.xBottom, -b}};
    default: return {{-a, zone.yLeft}, {zone.xBottom, -b}};
    }
}

// The orientation (1 to 4) of the corner (signX·a, signY·b).
int orientationOf(int signX, int signY) { return 1 + (signY < 0 ? 1 : 0) + (signX < 0 ? 2 : 0); }
// Inverse of orientationOf: for example, orientation 4 gives the signs (−1, −1).
int signXOf(int orientation) { return orientation == 3 || orientation == 4 ? -1 : 1; }
int signYOf(int orientation) { return orientation == 2 || orientation == 4 ? -1 : 1; }

// The signs are ±1, so applying this twice with the same signs gives back p.
Point mirrored(Point p, int signX, int signY) { return {signX * p.x, signY * p.y}; }

}  // namespace

// Only references are kept, so k and messages must outlive this object.
LoadCaseAnalysis::LoadCaseAnalysis(MorvoK& k, MessageBox& messages) : k_(k), messages_(messages) {}

void LoadCaseAnalysis::Oblicz_przypadek()
{
    const int loadCase = k_.Nr_przyp;
    // The bolts and moments must be mirrored before the conversion and the core test, since both
    // assume positive moments.
    const auto [M1, M2] = mirror(loadCase);
    momentsInKgCm(M1, M2);
    const double N = k_.Obc_NkG[loadCase];
    // Eccentricity in cm. For example, M1 = 10 kNm is 1000 kN·cm ≈ 101972 kG·cm, and with N =
    // 20394 kG (200 kN) this gives xN = 5 cm.
    xN_ = M1_kG_ / N;
    yN_ = M2_kG_ / N;
    if (wholePlateCompressed()) {
        analyseWholePlate(loadCase);
    } else if (!analysePartlyCompressed(loadCase)) {
        noEquilibrium();
        return;
    }
    // Marks the last result line of this case; a case without equilibrium returns before it and
    // leaves no mark.
    k_.Koniec_wyn[loadCase] = k_.Ile_wyn;
}

std::pair<double, double> LoadCaseAnalysis::mirror(int loadCase)
{
    const int orientation = k_.Typ_orient[loadCase];
    // The signs come from the stored orientation, so the mirrored bolt copies Sr_xa_ and Sr_ya_
    // match the mirrored moments.
    const double xSign = signXOf(orientation), ySign = signYOf(orientation);
    for (int i = 1; i <= k_.Liczba_srub; ++i) {
        Sr_xa_[i] = xSign * k_.Sr_x[i];
        Sr_ya_[i] = ySign * k_.Sr_y[i];
    }
    return {xSign * k_.Obc_M1[loadCase], ySign * k_.Obc_M2[loadCase]};
}

void LoadCaseAnalysis::momentsInKgCm(double M1, double M2)
{
    // A near-zero moment is replaced by a small nonzero one, so the atan and the solver never meet
    // a zero eccentricity.
    if (std::fabs(M1) <= kSmallMoment) {
        M2_kG_ = M2 * 100 * kG_per_kN;
        M1_kG_ = 700;
        if (700 < 0.009 * std::fabs(M2_kG_)) M1_kG_ = 0.0009 * M2_kG_;
    } else {
        M1_kG_ = M1 * 100 * kG_per_kN;
    }
    if (std::fabs(M2) <= kSmallMoment) {
        M2_kG_ = 700;
        if (700 < 0.0009 * std::fabs(M1_kG_)) M2_kG_ = 0.0009 * M1_kG_;
    } else {
        M2_kG_ = M2 * 100 * kG_per_kN;
    }
}

bool LoadCaseAnalysis::wholePlateCompressed() const
{
    const double Lx = k_.Lx_cm, Ly = k_.Ly_cm;
    const double beta = std::atan(yN_ / xN_);
    const double e = std::sqrt(xN_ * xN_ + yN_ * yN_);
    // Distance from the centre to the edge of the core rhombus (vertices Lx/6 and Ly/6) along the
    // direction beta. For Lx = Ly = 60 and beta = 45°, it is 60 / (6·1.414) ≈ 7.07 cm.
    const double coreRadius = Ly / (6 * (std::sin(beta) + (Ly / Lx) * std::cos(beta)));
    return !(xN_ > Lx / 6 || yN_ > Ly / 6 || e > coreRadius);
}

void LoadCaseAnalysis::analyseWholePlate(int loadCase)
{
    const double Lx = k_.Lx_cm, Ly = k_.Ly_cm;
    const double W1 = Ly * Lx * Lx / 6, W2 = Lx * Ly * Ly / 6;
    // The stress at the most compressed corner in kG/cm²; no bolt is in tension, so every bolt
    // stress is zeroed below.
    const double sigma = k_.Obc_NkG[loadCase] / (Lx * Ly) + M1_kG_ / W1 + M2_kG_ / W2;
    sigB_[loadCase] = static_cast<Single>(sigma * kMPa_per_kG_cm2);
    k_.Max_sigb = std::max(k_.Max_sigb, sigB_[loadCase]);
    k_.Calk_sc[loadCase] = true;
    for (int i = 1; i <= k_.Liczba_srub; ++i) k_.Sr_sig[loadCase][i] = 0;
    addLine(k_.Teksty[6]);
    addLine(k_.Teksty[3] + formatNumber(sigB_[loadCase], "###0.0# MPa "));
    checkConcrete(loadCase);
    checkHorizontalForce(loadCase, true);
}

bool LoadCaseAnalysis::analysePartlyCompressed(int loadCase)
{
    NeutralAxisSolver::Input input;
    input.a = k_.Lx_cm / 2.0;
    input.b = k_.Ly_cm / 2.0;
    input.N = k_.Obc_NkG[loadCase];
    input.xN = xN_;
    input.yN = yN_;
    input.n = k_.n_Eb;
    input.bolts = k_.Liczba_srub;
    for (int i = 1; i <= k_.Liczba_srub; ++i) {
        input.x[i] = Sr_xa_[i];
        input.y[i] = Sr_ya_[i];
        input.As[i] = k_.Sr_As[i];
    }
    NeutralAxisSolver solver(input);
    if (!solver.solve()) return false;

    // The compressed corner, in the plate as entered: the sketch hatches towards it.
    const int orientation = k_.Typ_orient[loadCase];
    // Combines the mirroring with the solver's corner to give the compressed corner of the plate
    // as entered.
    const int signX = signXOf(orientation) * solver.cornerX(), signY = signYOf(orientation) * solver.cornerY();
    const auto [A, B] = axisEnds(solver.zone(), input.a, input.b);
    const Point a = mirrored(A, signX, signY), b = mirrored(B, signX, signY);
    // The stored orientation is overwritten with the orientation of that corner.
    k_.Typ_orient[loadCase] = static_cast<Integer>(orientationOf(signX, signY));
    k_.Typ_strefy[loadCase] = static_cast<Integer>(solver.zone().type);
    k_.XA[loadCase] = static_cast<Single>(a.x);
    k_.YA[loadCase] = static_cast<Single>(a.y);
    k_.XB[loadCase] = static_cast<Single>(b.x);
    k_.YB[loadCase] = static_cast<Single>(b.y);

    // S1 is zero only when no bolt lies on the tension side.
    if (solver.S1() == 0) addLine(k_.Teksty[1]);
    for (int i = 1; i <= k_.Liczba_srub; ++i) {
        k_.Sr_odl[i] = solver.Sr_odl()[i];
        Single& stress = k_.Sr_sig[loadCase][i];
        // Bolts on the compressed side (distance ≥ 0) carry nothing.
        if (k_.Sr_odl[i] >= 0) {
            stress = 0;
            continue;
        }
        // The force n·k·d·As in kG is negative for tension, so the minima below pick out the worst
        // bolt.
        k_.Sr_SkG[i] = static_cast<Single>(k_.Sr_odl[i] * k_.n_Eb * solver.k() * k_.Sr_As[i]);
        k_.Sr_sigkG[i] = static_cast<Single>(k_.Sr_SkG[i] / k_.Sr_As[i]);
        stress = static_cast<Single>(k_.Sr_sigkG[i] * kMPa_per_kG_cm2);
        k_.Max_sigs = std::min(k_.Max_sigs, stress);
        // 1 MPa·cm² is 100 N, so a stress of −200 MPa on 3.53 cm² gives −70.6 kN.
        k_.Sr_S[i] = static_cast<Single>(stress * k_.Sr_As[i] * 0.1);
        if (k_.Sr_S[i] < k_.Max_S) {
            k_.Max_S = k_.Sr_S[i];
            k_.Nr_max_S = static_cast<Integer>(i);
        }
        std::string line = formatNumber(static_cast<double>(i), "##  ") +
                           formatNumber(stress, "#########0.0# MPa      ") +
                           formatNumber(k_.Sr_S[i], "########0.0 kN");
        if (std::fabs(stress) > k_.Stal_fd) {
            line += k_.Teksty[2];
            k_.Sruby_ok = false;
        }
        addLine(line);
    }
    // C = Q·d_c·k, so C/Q = k·d_c, which is the stress at the compressed corner.
    sigB_[loadCase] = static_cast<Single>(solver.C() / solver.zone().Q * kMPa_per_kG_cm2);
    k_.Max_sigb = std::max(k_.Max_sigb, sigB_[loadCase]);
    addLine(k_.Teksty[3] + formatNumber(sigB_[loadCase], "###0.0# MPa "));
    checkConcrete(loadCase);
    checkHorizontalForce(loadCase, false);
    return true;
}

// A load without an equilibrium. Further attempts with the smaller moment raised or the last
// bolt moved could only give results for loads other than those entered: the case goes through
// their notices (the first attempt silent, the bolt moved once per computation) and ends
// without results.
void LoadCaseAnalysis::noEquilibrium()
{
    const Message approximate("Brak ścisłego rozwiazania!\r\nRozwiązanie przybliżone.", MsgIcon::None, kProgramTitle);
    // boltMoved_ lasts for the whole life of this object, so the extra notice comes only with the
    // first case that has no equilibrium.
    if (!boltMoved_) {
        messages_.show(approximate);
        boltMoved_ = true;
    }
    messages_.show(approximate);
    messages_.show(Message("BRAK ROZWIĄZANIA\r\nZmodyfikuj nieco dane"));
    noSolution_ = true;
}

void LoadCaseAnalysis::checkConcrete(int loadCase)
{
    const Single s = sigB_[loadCase];
    // The comparison appends to the stress line that was just added.
    if (s < k_.Rb) {
        appendToLastLine(" < Rb = " + formatNumber(k_.Rb, "###.0 MPa"));
    } else if (s <= 2 * k_.Rb) {
        addLine(k_.Teksty[5]);
        // Flags the Teksty[5] line just added; its ratio is stored under the next Nr_omega. For
        // example, s = 15 and Rb = 10 give " = 1.5".
        k_.Omega_wyn[k_.Ile_wyn] = 1;
        ++k_.Nr_omega;
        k_.Omega_txt[k_.Nr_omega] = " = " + formatNumber(s / k_.Rb, "#0.0##");
    } else {
        appendToLastLine(k_.Teksty[4]);
        k_.Sruby_ok = false;
    }
}

void LoadCaseAnalysis::checkHorizontalForce(int loadCase, bool wholePlate)
{
    const double Vx = k_.Obc_Vx[loadCase], Vy = k_.Obc_Vy[loadCase];
    const double V = std::sqrt(Vx * Vx + Vy * Vy);
    // A horizontal force of at most 0.01 kN adds no line.
    if (V <= 0.01) return;
    // 0.3 N > V, compared in whole tenths so that V = 0.3 N exactly goes to the bolts.
    if (3.0 * k_.Obc_N[loadCase] > 10.0 * V) {
        addLine(k_.Teksty[46]);
        return;
    }
    double area = 0;
    double tensionStress = 0;
    for (int i = 1; i <= k_.Liczba_srub; ++i) {
        // Bolt stresses are ≤ 0, so this keeps the largest tension.
        tensionStress = std::min<double>(tensionStress, k_.Sr_sig[loadCase][i]);
        // With Tryb_sru 1, only bolts on the compressed side count; under a whole-plate case every
        // bolt counts.
        if (k_.Tryb_sru == 0 || wholePlate || k_.Sr_odl[i] >= 0) area += k_.Sr_As[i];
    }
    // Without a bolt to carry it the force is not carried at all.
    const double tau = area > 0 ? V / area * 10 : std::numeric_limits<double>::infinity();
    const BoltShearCheck check =
        k_.Tryb_sru == 0
            ? boltShearCheck(k_.Teksty, ShearBolts::All,
                             std::pow(tensionStress / k_.Stal_ft, 2) + std::pow(tau / k_.Stal_fv, 2))
            : boltShearCheck(k_.Teksty, ShearBolts::CompressedZone, tau / k_.Stal_fv);
    addLine(check.line);
    if (!check.holds) k_.Sruby_ok = false;
}

void LoadCaseAnalysis::addLine(const std::string& line)
{
    ++k_.Ile_wyn;
    // Pre-increment, so lines are numbered from Ile_wyn + 1; .at throws out_of_range past the
    // array's end.
    k_.Linie_wyn.at(static_cast<std::size_t>(k_.Ile_wyn)) = line;
}

void LoadCaseAnalysis::appendToLastLine(const std::string& text)
{
    // Extends the line numbered Ile_wyn, which is the last one added.
    k_.Linie_wyn.at(static_cast<std::size_t>(k_.Ile_wyn)) += text;
}

}  // namespace morvo
