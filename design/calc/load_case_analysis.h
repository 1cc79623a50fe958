#pragma once

#include "common/morvok.h"
#include "dialogs/message_box.h"

#include <utility>

namespace morvo {

// Kilograms-force in a kilonewton: the analysis works in kG, kG·cm and kG/cm².
inline constexpr double kG_per_kN = 1000 / 9.80665;

// Analyses the load cases of one computation: the concrete stress under the plate, the forces
// and stresses of the bolts in tension, the concrete check and the transfer of the horizontal
// force, written as result lines of the report. The loads, materials and bolt core areas are
// read from the shared state, as the compute command left them.
class LoadCaseAnalysis {
public:
    LoadCaseAnalysis(MorvoK& k, MessageBox& messages);

    // Analyses case k.Nr_przyp and appends its result lines. A bolt stress above fd, a concrete
    // stress above 2 Rb and a horizontal force the bolts do not carry clear k.Sruby_ok.
    void Oblicz_przypadek();

    // A case ended without a solution; no results window may open.
    bool Brak_rozwiazania() const { return noSolution_; }
    // Largest concrete stress of each case [MPa].
    Single Sig_b(int loadCase) const { return sigB_[loadCase]; }

private:
    // Brings the case into the standard position (both moments positive); its moments [kNm].
    std::pair<double, double> mirror(int loadCase);
    void momentsInKgCm(double M1, double M2);
    bool wholePlateCompressed() const;
    void analyseWholePlate(int loadCase);
    // False when the load has no equilibrium.
    bool analysePartlyCompressed(int loadCase);
    void noEquilibrium();
    void checkConcrete(int loadCase);
    void checkHorizontalForce(int loadCase, bool wholePlate);
    void addLine(const std::string& line);
    void appendToLastLine(const std::string& text);

    MorvoK& k_;
    MessageBox& messages_;
    bool noSolution_ = false;
    bool boltMoved_ = false;   // the notice of the moved last bolt has been given
    MorvoK::Slots<Single, MorvoK::kMaxCases> sigB_{};

    // The case being analysed: moments [kG·cm] and bolts after mirroring into the standard
    // position, load point [cm].
    double M1_kG_ = 0, M2_kG_ = 0;
    MorvoK::Slots<double, MorvoK::kMaxBolts> Sr_xa_{}, Sr_ya_{};
    double xN_ = 0, yN_ = 0;
};

}  // namespace morvo
