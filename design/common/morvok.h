#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <string>

namespace morvo {

// The main design program's shared state. Every form reads and writes it; a dialog leaves its
// results here for the caller. Arrays are used from slot 1 (bolts 1..20, load cases 1..6,
// language lines 1..66); slot 0 is not used, except where a comment says so.
struct MorvoK {
    static constexpr int kMaxBolts = 20;
    static constexpr int kMaxCases = 6;
    static constexpr int kLanguageLines = 66;
    // Result lines of six cases with twenty bolts in tension: a line per bolt, the concrete
    // line, the omega line and the horizontal-force line.
    static constexpr int kMaxResultLines = kMaxCases * (kMaxBolts + 3);

    template <typename T, std::size_t N>
    using Slots = std::array<T, N + 1>;

    // Bolt layout. Positions in mm as entered and in cm (mm / 10) for drawing and analysis.
    Integer Liczba_srub = 0;
    Slots<Single, kMaxBolts> Sr_xmm{}, Sr_ymm{};
    Slots<Single, kMaxBolts> Sr_x{}, Sr_y{};
    Slots<Integer, kMaxBolts> Sr_fi{};                    // diameter, mm
    Slots<Double, kMaxBolts> Sr_As{};                     // core area, cm²
    Slots<Double, kMaxBolts> Sr_odl{};                    // distance from the neutral axis, cm
    Slots<Single, kMaxBolts> Sr_SkG{}, Sr_sigkG{};        // kG, kG/cm², negative in tension
    Slots<Single, kMaxBolts> Sr_S{};                      // kN, negative in tension
    std::array<Slots<Single, kMaxBolts>, kMaxCases + 1> Sr_sig{};  // [case][bolt], MPa
    Integer Nowa_fi = 0, Nowa_x = 0, Nowa_y = 0;          // add-bolt dialog result, mm
    Integer Nr_sruby_zm = 0;                              // -1 = all bolts

    // Load cases. Tab_obc holds the table as stored: tenths of kN and kNm, columns 1..5.
    Integer Liczba_przyp = 0;
    Integer Nr_przyp = 0;
    std::array<std::array<Single, 6>, kMaxCases + 1> Tab_obc{};
    Slots<Single, kMaxCases> Obc_N{}, Obc_NkG{};
    Slots<Double, kMaxCases> Obc_M1{}, Obc_M2{};
    Slots<Single, kMaxCases> Obc_Vx{}, Obc_Vy{};
    Slots<Integer, kMaxCases> Typ_orient{}, Typ_strefy{};
    Slots<bool, kMaxCases> Calk_sc{};
    Slots<Single, kMaxCases> XA{}, YA{}, XB{}, YB{};      // cm

    // Column statics tool list (slots 0..15).
    std::array<std::array<Single, 5>, 16> Obc_A{};
    std::array<std::array<Integer, 3>, 16> Obc_T{};
    Integer Liczba_obc = 0;

    // Plate geometry.
    Integer Lx_mm = 0, Ly_mm = 0;
    Single Lx_cm = 0, Ly_cm = 0;

    // Concrete.
    Integer Norma = 0;                                    // 0 "PN-84/B-03264", 1 "PN-B-03264:1999"
    Integer Nrbetonu = 0;                                 // 1..5 (1..4 under standard 1)
    std::string Klasa_bet;
    Single Eb = 0, Rb = 0;                                // MPa
    Integer Typ_stopy = 0;                                // 0 plain, 1 reinforced footing
    Single Wsp_zak1 = 0, Wsp_zak2 = 0;
    Single n_Eb = 0;                                      // modular ratio Es/Eb
    Integer Tryb_n = 0;                                   // 0 computed, 1 given by the user

    // Anchor steel; Nrstali 7 is the user steel.
    Integer Nrstali = 0;
    Single Stal_fd = 0, Stal_ft = 0, Stal_fv = 0;         // MPa
    std::string Klasa_stali;
    Integer Fi_max = 0;                                   // mm
    std::string Su_nazwa;
    Single Su_fd = 0, Su_Re = 0, Su_Rm = 0;               // MPa
    Integer Su_fimax = 0;                                 // mm, 9..119
    bool Su_jest = false;
    bool Stal_anul = false;

    // Plate steel.
    Single Blacha_fd = 0;
    Integer Blacha_tmax = 0;
    std::string Sb_nazwa;
    Single Sb_fd = 0;
    Integer Sb_tmax = 0;                                  // mm, 9..119
    bool Sb_jest = false;

    // Report content. Linie_srub slot 0 and Linie_obc from slot 0 hold captions and lines.
    Slots<std::string, kMaxBolts> Linie_srub;
    std::array<std::string, 9> Linie_obc;
    std::array<std::string, kMaxResultLines + 1> Linie_wyn;
    Integer Ile_wyn = 0;
    Slots<Integer, kMaxCases> Koniec_wyn{};
    std::array<Integer, kMaxResultLines + 1> Omega_wyn{};
    Slots<std::string, kMaxCases> Omega_txt;
    Integer Nr_omega = 0;
    Single Max_sigb = 0, Max_sigs = 0, Max_S = 0;         // MPa, MPa, kN
    Integer Nr_max_S = 0;
    bool Sruby_ok = false;    // no check of the bolts, the concrete or the horizontal force failed
    bool Wynik_jest = false;  // the results can size the plate
    std::array<std::string, 44> Linie_blachy;
    Integer Ile_blachy = 0;
    std::array<Integer, 9> Blacha_t{};                    // mm per plate case 1..8
    std::array<std::string, 11> Linie_dobor;
    Integer Ile_dobor = 0;
    Integer Typ_kotwy = 0;

    // Language: the lines of the current language file.
    Slots<std::string, kLanguageLines> Teksty;
    Integer Jezyk = 0;                                    // 0 PL, 1 PL without diacritics, 2 GB, 3 FR, 4 DE

    // Settings.
    Integer Strona = 0;                                   // first report page
    std::string Naz_proj;
    Integer Tryb_sru = 0;                                 // 0 all bolts, 1 compression-zone bolts
    Integer Tryb_RTF = 0;                                 // 0 none, 1 pattern A, 2 pattern B
};

}  // namespace morvo
