#pragma once

#include "radial/morvokok.h"
#include "radial/ring_solver.h"

namespace morvo {

// Analyses the load cases of one computation of a ring base: the eccentricity, the state of
// the section with its concrete and bolt stresses, and the transfer of the horizontal force.
// Loads and materials are read from the shared state as the compute command left them.
class RingCaseAnalysis {
public:
    RingCaseAnalysis(MorvoKOK& k, const RingSection& ring) : k_(k), ring_(ring) {}

    // Analyses case k.Nr_przyp. False when the ring has no equilibrium under the case. A
    // horizontal force the bolts do not carry clears k.Sruby_ok.
    bool Oblicz_przypadek();

private:
    bool Szukaj_osi_pierscienia();
    void wholeRingCompressed(int loadCase);
    void checkHorizontalForce(int loadCase);
    int shearBolts() const;
    double largestTension(int loadCase) const;

    MorvoKOK& k_;
    const RingSection& ring_;
    bool wholeRing_ = false;   // the case lies within the kern
};

}  // namespace morvo
