/*
 * Analyses one load case of a ring base at a time, writing into the per-case slots of the shared
 * MorvoKOK state. Oblicz_przypadek first computes the eccentricity. Szukaj_osi_pierscienia then
 * sets the concrete and bolt stresses, either for a wholly compressed ring or from a solved
 * neutral axis. checkHorizontalForce last decides whether friction or the bolts take the
 * horizontal force. Sig_i and wholeRing_ hold only the current case, so the shear check must
 * follow the stress step of that same case. The maxima Max_sigb, Max_sigs and Max_S only grow
 * across cases, and setInput resets them before the first case.
 */
#include "radial/ring_case_analysis.h"

#include "common/bolt_shear.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvo {

bool RingCaseAnalysis::Oblicz_przypadek()
{
    const int c = k_.Nr_przyp;
    // The ring is symmetric: a moment acts by its magnitude whatever its sign.
    k_.Obc_e[c] = std::fabs(k_.Obc_MkG[c]) / k_.Obc_NkG[c] * 100;
    // The stresses must be known before the shear check, which counts compressed bolts from Sig_i
    // and takes the largest bolt tension of this case.
    if (!Szukaj_osi_pierscienia()) return false;
    checkHorizontalForce(c);
    return true;
}

bool RingCaseAnalysis::Szukaj_osi_pierscienia()
{
    const int c = k_.Nr_przyp;
    const double N = k_.Obc_NkG[c], e = k_.Obc_e[c];
    // These are reset so that a wholly compressed case shows zero bolt stresses and axis position
    // rather than the values of an earlier case.
    k_.Sig_s[c] = 0;
    k_.Os_a[c] = 0;
    k_.Sig_sruby[c].fill(0);
    k_.Sig_i.fill(0);
    wholeRing_ = !k_.hasTensionBolts(c);
    if (wholeRing_) {
        wholeRingCompressed(c);
        return true;
    }
    const auto solution = findRingNeutralAxis(ring_, N, e);
    if (!solution) return false;
    const double k = solution->state.k, d = solution->state.d;
    k_.Os_a[c] = d;
    // A stress is k times its distance from the axis, scaled by n_Eb for steel. Negative values
    // are compression: they are clipped to zero for the reported bolt stresses, while Sig_i keeps
    // the sign for shearBolts.
    k_.Sig_s[c] = std::max(0.0, k * k_.n_Eb * (k_.R_srub_cm + d));
    k_.Sig_b[c] = k * (k_.Rz_cm - d);
    for (int i = 1; i <= k_.Liczba_srub; ++i) {
        k_.Sig_i[i] = k * k_.n_Eb * ring_.boltDistance(i, d);
        k_.Sig_sruby[c][i] = std::max(0.0, k_.Sig_i[i]);
    }
    k_.Max_sigb = std::max<Single>(k_.Max_sigb, static_cast<Single>(k_.Sig_b[c]));
    // Max_S follows whichever case gives the largest Sig_s, multiplied by the core area of one
    // bolt.
    if (k_.Max_sigs < k_.Sig_s[c]) {
        k_.Max_sigs = static_cast<Single>(k_.Sig_s[c]);
        k_.Max_S = static_cast<Single>(k_.Max_sigs * k_.As_sruby);
    }
    return true;
}

void RingCaseAnalysis::wholeRingCompressed(int c)
{
    k_.Sig_b[c] = k_.Obc_NkG[c] / ring_.A0() + k_.Obc_NkG[c] * k_.Obc_e[c] / ring_.W0();
    k_.Max_sigb = std::max<Single>(k_.Max_sigb, static_cast<Single>(k_.Sig_b[c]));
}

// All bolts, or those of the compressed zone: every bolt of a ring within the kern.
int RingCaseAnalysis::shearBolts() const
{
    // A wholly compressed ring leaves Sig_i all zero, so counting negatives would find no bolts;
    // every bolt is returned instead.
    if (k_.Tryb_sru == 0 || wholeRing_) return k_.Liczba_srub;
    return static_cast<int>(std::count_if(k_.Sig_i.begin() + 1, k_.Sig_i.begin() + 1 + k_.Liczba_srub,
                                          [](double stress) { return stress < 0; }));
}

double RingCaseAnalysis::largestTension(int c) const
{
    double largest = 0;
    for (int i = 1; i <= k_.Liczba_srub; ++i) largest = std::max(largest, k_.Sig_sruby[c][i]);
    return largest;
}

void RingCaseAnalysis::checkHorizontalForce(int c)
{
    k_.Linie_V[c].clear();
    const double VkG = std::fabs(k_.Obc_VkG[c]);
    // A force at or below 0.01 gets no shear line at all.
    if (static_cast<Single>(VkG) <= 0.01f) return;
    // 0.3 N > V compared in tenths of the loads as entered, so that V = 0.3 N goes to the bolts.
    if (3 * k_.Obc_N[c] > 10 * std::fabs(k_.Obc_V[c])) {
        k_.Linie_V[c] = k_.Teksty[46];
        return;
    }
    const bool allBolts = k_.Tryb_sru == 0;
    const double Av = k_.As_sruby * shearBolts();
    // No bolt in the compressed zone: nothing carries the force.
    const double tau = Av > 0 ? VkG / Av / kKgCm2PerMpa : std::numeric_limits<double>::infinity();
    // With all bolts, tension and shear interact: σ/ft = 0.6 and τ/fv = 0.5 give r = 0.36 + 0.25 =
    // 0.61. Bolts of the compressed zone carry shear alone, so r = τ/fv.
    const Single r = static_cast<Single>(allBolts ? std::pow(largestTension(c) / kKgCm2PerMpa / k_.Stal_ft, 2) +
                                                        std::pow(tau / k_.Stal_fv, 2)
                                                  : tau / k_.Stal_fv);
    const BoltShearCheck check = boltShearCheck(k_.Teksty, allBolts ? ShearBolts::All : ShearBolts::CompressedZone, r);
    k_.Linie_V[c] = check.line;
    // Sruby_ok is only ever cleared here, and setInput sets it before the first case, so one
    // failing case marks the whole computation.
    if (!check.holds) k_.Sruby_ok = false;
}

}  // namespace morvo
