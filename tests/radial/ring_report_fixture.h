#pragma once

#include "radial/morvokok.h"
#include "radial/ring_report.h"

#include <string>

namespace morvo::test {

// A computed ring of Rz = 300, Rw = 100 mm with eight M24 bolts on R = 250 mm, concrete
// Rb = 10 MPa and steel fd = 210 MPa; its kern radius is 60/8 (1 + 1/9) = 8.33 cm. Language
// lines read "T<n> " and "R<n> ", so each report line shows where its texts come from.
struct RingReportFixture {
    RingReportFixture()
    {
        for (int i = 1; i <= MorvoKOK::kLanguageLines; ++i) k.Teksty[i] = "T" + std::to_string(i) + " ";
        for (int i = 1; i <= MorvoKOK::kRingLanguageLines; ++i) k.Teksty2[i] = "R" + std::to_string(i) + " ";
        k.R_zewn = 300;
        k.R_wewn = 100;
        k.R_srub = 250;
        k.setRadiiInCm();
        k.R_rdzenia = 60.0 / 8 * (1 + 1.0 / 9);
        k.Liczba_srub = 8;
        k.Fi_sruby = 24;
        k.As_sruby = 3.53;
        k.Rozstaw = 196.3495f;
        k.Klasa_bet = "B20";
        k.Typ_stopy = 0;
        k.Eb = 29000;
        k.n_Eb = 205000.0 / 29000;
        k.Rb = 10;
        k.Nrstali = 2;
        k.Klasa_stali = " (A-I) ";
        k.Stal_fd = 210;
        k.Strona = 3;
        k.Naz_proj = "Hala";
        k.Ozn_stopy = "S-1";
        k.Sruby_ok = k.Wynik_jest = true;
        report.Nagl = {"", "N1", "N2", "", "N4", "N5", "Strona ", "N7"};
    }

    // Case n under N, M, V [kN, kNm, kN] at the eccentricity e [cm], its neutral axis at a [cm]
    // and its largest bolt and concrete stresses in MPa.
    void setCase(int n, double e, double a, double boltMpa, double concreteMpa)
    {
        k.Liczba_przyp = std::max<Integer>(k.Liczba_przyp, static_cast<Integer>(n));
        k.setLoad(n, 500, static_cast<Single>(5 * e), 20);
        k.Obc_e[n] = e;
        k.Os_a[n] = a;
        k.Sig_s[n] = boltMpa * kKgCm2PerMpa;
        k.Sig_b[n] = concreteMpa * kKgCm2PerMpa;
        k.Linie_V[n] = "V" + std::to_string(n);
    }

    // Every report line, as the window builds them.
    void build()
    {
        buildRingReport(report, k, "St3SX");
        for (int n = 1; n <= k.Liczba_przyp; ++n) buildCaseLines(report, k, n);
    }

    MorvoKOK k;
    RingReport report;
};

}  // namespace morvo::test
