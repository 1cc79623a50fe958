#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <string>

namespace morvo {

// The ring program's title on its message and input boxes.
inline constexpr const char* kRingProgramTitle = "Morvo 2005";

// kG per kN and kG/cm² per MPa.
inline constexpr double kKgPerKn = 101.971621297793;
inline constexpr double kKgCm2PerMpa = 10.1971621297793;

// The ring-plate program's shared state. Arrays are used from slot 1 (load cases 1..6, bolts
// 1..50, language lines); slot 0 is not used.
struct MorvoKOK {
    static constexpr int kMaxBolts = 50;
    static constexpr int kMaxCases = 6;
    static constexpr int kLanguageLines = 66;
    static constexpr int kRingLanguageLines = 10;

    template <typename T, std::size_t N>
    using Slots = std::array<T, N + 1>;

    // Ring and bolt circle: radii as entered [mm] and in cm.
    Single R_zewn = 0, R_wewn = 0, R_srub = 0;
    Double Rz_cm = 0, Rw_cm = 0, R_srub_cm = 0;
    Double R_rdzenia = 0;                                 // kern radius, cm
    Integer Liczba_srub = 0;
    Integer Nr_fi = 0;                                    // position in the diameter list, 0 none
    Integer Fi_sruby = 0;                                 // mm
    Double As_sruby = 0;                                  // cm²
    Single Rozstaw = 0;                                   // bolt spacing on the circle, mm

    // Concrete.
    Integer Norma = 0;                                    // carried by the settings only
    Integer Nrbetonu = 0;                                 // 1..5
    std::string Klasa_bet;
    Single Eb = 0, Rb = 0;                                // MPa
    Integer Typ_stopy = 0;                                // 0 plain, 1 reinforced footing
    Single Wsp_zak1 = 0, Wsp_zak2 = 0;
    Double n_Eb = 0;                                      // modular ratio Es/Eb
    Integer Tryb_n = 0;                                   // 0 computed, 1 given by the user

    // Anchor steel 1..6; the user steel fields only round-trip through the settings file.
    Integer Nrstali = 0;
    Single Stal_fd = 0, Stal_ft = 0, Stal_fv = 0;         // MPa
    std::string Klasa_stali;
    std::string Su_nazwa;
    Single Su_fd = 0, Su_Re = 0, Su_Rm = 0;
    Integer Su_fimax = 0;
    std::string Sb_nazwa;
    Single Sb_fd = 0;
    Integer Sb_tmax = 0;

    // Load cases: as entered [kN, kNm, kN] and in kilogram-force [kG, kG·m, kG].
    Integer Liczba_przyp = 0;
    Integer Nr_przyp = 0;
    Slots<Single, kMaxCases> Obc_N{}, Obc_M{}, Obc_V{};
    Slots<Double, kMaxCases> Obc_NkG{}, Obc_MkG{}, Obc_VkG{};

    // Results per case. Obc_e is the eccentricity by the moment's magnitude [cm]; Os_a the
    // neutral axis from the centre towards the compressed edge [cm]; stresses in kG/cm², bolt
    // stresses positive in tension and 0 for a bolt without tension.
    Slots<Double, kMaxCases> Obc_e{}, Os_a{}, Sig_s{}, Sig_b{};
    std::array<Slots<Double, kMaxBolts>, kMaxCases + 1> Sig_sruby{};
    // The bolts of the last case: negative in the compressed zone.
    Slots<Double, kMaxBolts> Sig_i{};
    Single Max_sigb = 0, Max_sigs = 0;                    // kG/cm²
    Single Max_S = 0;                                     // kG
    Slots<std::string, kMaxCases> Linie_V;
    bool Sruby_ok = false;    // no check of the bolts or the horizontal force failed
    bool Wynik_jest = false;  // no concrete stress above 2 Rb

    // The report's load table (caption, column header, one row per case, an empty line), the
    // omega ratio of each case and the anchor block of the anchor selection.
    std::array<std::string, kMaxCases + 3> Linie_obc;
    Slots<Single, kMaxCases> Omega_u{};
    std::array<std::string, 11> Linie_dobor;
    Integer Ile_dobor = 0;
    Integer Typ_kotwy = 0;

    // Language: the report texts and the ring texts of the current language.
    Slots<std::string, kLanguageLines> Teksty;
    Slots<std::string, kRingLanguageLines> Teksty2;
    Integer Jezyk = 0;                                    // 0 PL, 1 PL without diacritics, 2 GB, 3 FR, 4 DE

    // Settings and report header.
    Integer Strona = 0;
    std::string Naz_proj;
    std::string Ozn_stopy;
    Integer Tryb_sru = 0;                                 // 0 all bolts, 1 compression-zone bolts
    Integer Tryb_RTF = 0;

    // A load case as entered and in kilogram-force.
    void setLoad(int loadCase, Single N, Single M, Single V)
    {
        Obc_N[loadCase] = N;
        Obc_M[loadCase] = M;
        Obc_V[loadCase] = V;
        Obc_NkG[loadCase] = N * kKgPerKn;
        Obc_MkG[loadCase] = M * kKgPerKn;
        Obc_VkG[loadCase] = V * kKgPerKn;
    }

    // Bolts take tension only when the eccentricity passes the kern radius.
    bool hasTensionBolts(int loadCase) const { return Obc_e[loadCase] > R_rdzenia; }

    // The radii in cm from the radii in mm.
    void setRadiiInCm()
    {
        Rz_cm = R_zewn / 10.0;
        Rw_cm = R_wewn / 10.0;
        R_srub_cm = R_srub / 10.0;
    }
};

}  // namespace morvo
