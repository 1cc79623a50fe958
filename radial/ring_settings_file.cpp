/*
 * Reads and writes the ring program's settings file, "Morvorad.cfg", of up to 22 lines.
 * Czytaj_konfiguracje sets defaults first, then applies each line by its number: head lines, load
 * rows, radii, modes, user steel and bolts. Radii are set in cm again after reading.
 * ringSettingsLines writes the same order, so a written file reads back into the same numbers.
 * Czytaj_jezyk loads the report texts and the ring texts for the chosen language.
 */
#include "radial/ring_settings_file.h"

#include "common/input_handlers.h"
#include "common/language_files.h"
#include "common/settings_lines.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "text/list_items.h"
#include "text/print_zones.h"
#include "text/text_file.h"

#include <algorithm>

namespace morvo {

namespace {

constexpr int kSettingsLines = 22;
constexpr std::array<const char*, 5> kRingLanguageFiles = {
    "Morvoplok.txt", "Morvop2ok.txt", "Morvogbok.txt", "Morvofrok.txt", "Morvogeok.txt"};

// The shared defaults and a ring of 600/300 mm with eight 24 mm bolts on a 450 mm circle,
// loads of 100 kN and, in case 1, 100 kNm.
void applyDefaults(MorvoKOK& k)
{
    applySharedDefaults(k);
    // Every case gets N = 100 kN; only case 1 gets M = 100 kNm.
    for (int c = 1; c <= MorvoKOK::kMaxCases; ++c) k.setLoad(c, 100, c == 1 ? 100.0f : 0.0f, 0);
    k.R_zewn = 600;
    k.R_wewn = 300;
    k.R_srub = 450;
    // Called again at the end of Czytaj_konfiguracje so that it sees the radii read from the file.
    k.setRadiiInCm();
    k.Nr_fi = 4;
    k.Liczba_srub = 8;
}

void readLoadRow(ListItemReader& items, MorvoKOK& k, int loadCase)
{
    // The current values are passed in, so an item readLoad does not take keeps the default.
    Single N = k.Obc_N[loadCase], M = k.Obc_M[loadCase], V = k.Obc_V[loadCase];
    readLoad(items, N, 1);
    readLoad(items, M, 1);
    readLoad(items, V, 1);
    k.setLoad(loadCase, N, M, V);
}

// A radius the ring can have: above 0, or 0 for the inner radius of a full plate. Another
// value keeps the default, so that the preview can draw at start.
void readRadius(ListItemReader& items, Single& radius, bool zeroAllowed)
{
    // The -1 fails both tests when readSingle leaves it unchanged: "abc" keeps the default, and
    // "0" is taken only for the inner radius.
    Single value = -1;
    readSingle(items, value);
    if (value > 0 || (zeroAllowed && value == 0)) radius = value;
}

void applyLine(MorvoKOK& k, int number, const std::string& line)
{
    if (readHeadLine(k, number, line, kCatalogueSteels)) return;
    ListItemReader items(line);
    switch (number) {
    case 14: readRadius(items, k.R_zewn, false); break;
    case 15: readRadius(items, k.R_wewn, true); break;
    case 16: readRadius(items, k.R_srub, false); break;
    case 17: readInteger(items, k.Tryb_sru, 0, 1); break;
    case 18:
    case 19: readUserSteelLine(k, number == 18, line); break;
    case 20: readInteger(items, k.Tryb_RTF, 0, 2); break;
    case 21: readInteger(items, k.Nr_fi, 0, 13); break;
    case 22: readInteger(items, k.Liczba_srub, 1, MorvoKOK::kMaxBolts); break;
    default: readLoadRow(items, k, number - 7);
    }
}

std::string dot(Single value, const char* pattern) { return Liczba_z_kropka(value, pattern); }

// The radius as entered, so that a radius under half a millimetre or with decimals comes back.
std::string radiusLine(Single radius, const char* label)
{
    // exactText writes the radius as entered, so rounding does not change it on the next read.
    return PrintZoneLine().text(exactText(radius)).nextZone().text(label).str();
}

}  // namespace

void Czytaj_konfiguracje(MorvoKOK& k, const std::filesystem::path& programDir)
{
    applyDefaults(k);
    removeStaleTemporaries(programDir / kRingSettingsFileName);
    const auto lines = readTextLines(programDir / kRingSettingsFileName);
    if (!lines) return;
    // A short file leaves the later lines at their defaults; lines after the 22nd are ignored.
    const int count = std::min<int>(kSettingsLines, static_cast<int>(lines->size()));
    for (int number = 1; number <= count; ++number) applyLine(k, number, (*lines)[number - 1]);
    k.setRadiiInCm();
}

std::vector<std::string> ringSettingsLines(const MorvoKOK& k)
{
    // Head lines, one load row per case, then radii, modes, steel and bolts. This order must match
    // applyLine's numbering.
    std::vector<std::string> lines = headLines(k, "  Strona");
    for (int c = 1; c <= MorvoKOK::kMaxCases; ++c)
        lines.push_back(dot(k.Obc_N[c], "#####0.0   ") + dot(k.Obc_M[c], "######0.0   ") +
                        dot(k.Obc_V[c], "#####0.0"));
    lines.push_back(radiusLine(k.R_zewn, "R_zewn"));
    lines.push_back(radiusLine(k.R_wewn, "R_wewn"));
    lines.push_back(radiusLine(k.R_srub, "R_srub"));
    lines.push_back(valueAndLabel(k.Tryb_sru, "Tryb_sru"));
    for (auto& line : userSteelLines(k)) lines.push_back(std::move(line));
    lines.push_back(valueAndLabel(k.Tryb_RTF, "Tryb_RTF"));
    lines.push_back(valueAndLabel(k.Nr_fi, "Numer_sruby"));
    lines.push_back(valueAndLabel(k.Liczba_srub, "Liczba_srub"));
    return lines;
}

void writeRingSettings(const MorvoKOK& k, const std::filesystem::path& programDir)
{
    writeChosenTextLines(programDir / kRingSettingsFileName, ringSettingsLines(k));
}

bool Czytaj_jezyk(MorvoKOK& k, const std::filesystem::path& programDir)
{
    // Both files are read before the results are combined, so the second is loaded even when the
    // first fails.
    const bool texts = readLanguageTexts(languageFile(programDir, kLanguageFiles, k.Jezyk), k.Teksty);
    const bool ringTexts = readLanguageTexts(languageFile(programDir, kRingLanguageFiles, k.Jezyk), k.Teksty2);
    return texts && ringTexts;
}

}  // namespace morvo
