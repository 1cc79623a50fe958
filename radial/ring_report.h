#pragma once

#include "radial/morvokok.h"
#include "report/load_table.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace morvo {

// The files the ring report places, under one spelling.
inline constexpr const char* kRingSketchFileName = "Piersc.bmp";
// The picture the RTF export places for a case without tension bolts.
inline constexpr const char* kWholeRingPicture = "gkrysOK.bmp";
// "SzkicOK" and the case number: the compressed zone of a case with tension bolts.
std::string ringCaseSketchFileName(int n);

// The report texts the ring results window holds beside the shared state.
struct RingReport {
    std::array<std::string, 8> Nagl;      // header lines 1, 2 and 4 to 7
    std::array<std::string, 4> Tytuly;    // results heading, unused, empty, maxima title
    std::array<std::string, 8> Dane_lin;  // general-data lines 1 to 7
    // Per case: the neutral axis (cases with tension bolts), the bolts, the concrete, and " "
    // or the caption of the omega line that follows.
    MorvoKOK::Slots<std::string, MorvoKOK::kMaxCases> Wyn_os, Wyn_sruba, Wyn_beton, Wyn_omega;
};

// Header lines: the standards, the maker, the project, the time, "Strona ", the footing label.
void buildRingHeader(std::array<std::string, 8>& Nagl, const MorvoKOK& k, const std::tm& now);

// Headings, general-data lines and the load table. steelListEntry is the text of the input
// form's steel list at the chosen grade.
void buildRingReport(RingReport& report, MorvoKOK& k, const std::string& steelListEntry);

// The lines of case n; a bolt stress above fd clears Sruby_ok, a concrete stress above 2 Rb
// clears Wynik_jest, one from Rb to 2 Rb gives the case its omega ratio.
void buildCaseLines(RingReport& report, MorvoKOK& k, int n);

// "Schemat nr" and the case number.
std::string ringCaseCaption(const MorvoKOK& k, int n);

// The bolt line of a report, cut before the note of a bolt above fd: the line without the note,
// then the note without its leading blanks; the line alone when it carries no note.
std::vector<std::string> boltLineParts(const MorvoKOK& k, const std::string& line);

// The ring program's load table: N, M and V of every load case.
LoadTable ringLoadTable(const MorvoKOK& k);

// The omega ratio of case n as the reports print it after the omega letter.
std::string omegaValue(const MorvoKOK& k, int n, const char* pattern);
// The subscript of omega in the exports: u under the standard Norma 1 names, d otherwise.
std::string omegaSubscript(const MorvoKOK& k);

// The maxima over the cases: their title and the three lines of values in MPa and kN.
std::array<std::string, 4> ringMaximaLines(const RingReport& report, const MorvoKOK& k);

}  // namespace morvo
