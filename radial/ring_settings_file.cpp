#include "radial/ring_settings_file.h"

#include "common/language_files.h"
#include "common/settings_lines.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "text/list_items.h"
#include "text/print_zones.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvo {

namespace {

constexpr int kSettingsLines = 22;
constexpr std::array<const char*, 5> kRingLanguageFiles = {
    "Morvoplok.txt", "Morvop2ok.txt", "Morvogbok.txt", "Morvofrok.txt", "Morvogeok.txt"};
constexpr double kIntegerMax = std::numeric_limits<Integer>::max();

UserSteels userSteels(MorvoKOK& k)
{
    return {k.Su_fd, k.Su_Re, k.Su_Rm, k.Su_fimax, k.Su_nazwa, k.Sb_fd, k.Sb_tmax, k.Sb_nazwa};
}

// A ring of 600/300 mm with eight 24 mm bolts on a 450 mm circle, one case of 100 kN and
// 100 kNm, B20, the second steel grade, n computed.
void applyDefaults(MorvoKOK& k)
{
    k.Norma = 1;
    k.Strona = 1;
    k.Naz_proj.clear();
    k.Nrbetonu = 2;
    k.Nrstali = 2;
    k.Tryb_n = 0;
    k.n_Eb = 6;
    k.Jezyk = 0;
    for (int c = 1; c <= MorvoKOK::kMaxCases; ++c) k.setLoad(c, 100, c == 1 ? 100.0f : 0.0f, 0);
    k.R_zewn = 600;
    k.R_wewn = 300;
    k.R_srub = 450;
    k.setRadiiInCm();
    k.Tryb_sru = 0;
    k.Su_fd = k.Su_Re = k.Su_Rm = 0;
    k.Su_fimax = 0;
    k.Su_nazwa.clear();
    k.Sb_fd = 0;
    k.Sb_tmax = 0;
    k.Sb_nazwa.clear();
    k.Tryb_RTF = 0;
    k.Nr_fi = 4;
    k.Liczba_srub = 8;
}

void readModularRatio(ListItemReader& items, MorvoKOK& k)
{
    readInteger(items, k.Tryb_n, 0, 1);
    const auto hundredths = items.number();
    if (k.Tryb_n != 1 || !hundredths) return;
    const Long whole = toLong(std::clamp(*hundredths, 0.0, 1.0e9));
    if (whole > 0) k.n_Eb = static_cast<Double>(whole) / 100;
}

void readLoadRow(ListItemReader& items, MorvoKOK& k, int loadCase)
{
    Single N = k.Obc_N[loadCase], M = k.Obc_M[loadCase], V = k.Obc_V[loadCase];
    readSingle(items, N);
    readSingle(items, M);
    readSingle(items, V);
    k.setLoad(loadCase, N, M, V);
}

void readRadius(ListItemReader& items, Single& radius)
{
    Single value = radius;
    readSingle(items, value);
    radius = std::max<Single>(value, 0);
}

void applyLine(MorvoKOK& k, int number, const std::string& line)
{
    ListItemReader items(line);
    switch (number) {
    case 1: readInteger(items, k.Norma, 0, 1); break;
    case 2: readInteger(items, k.Strona, 1, kIntegerMax); break;
    case 3: k.Naz_proj = line; break;
    case 4: readInteger(items, k.Nrbetonu, 1, 5); break;
    case 5: readInteger(items, k.Nrstali, 1, 6); break;
    case 6: readModularRatio(items, k); break;
    case 7: readInteger(items, k.Jezyk, 0, 4); break;
    case 14: readRadius(items, k.R_zewn); break;
    case 15: readRadius(items, k.R_wewn); break;
    case 16: readRadius(items, k.R_srub); break;
    case 17: readInteger(items, k.Tryb_sru, 0, 1); break;
    case 18: readAnchorSteelLine(items, userSteels(k)); break;
    case 19: readPlateSteelLine(items, userSteels(k)); break;
    case 20: readInteger(items, k.Tryb_RTF, 0, 2); break;
    case 21: readInteger(items, k.Nr_fi, 0, 13); break;
    case 22: readInteger(items, k.Liczba_srub, 0, MorvoKOK::kMaxBolts); break;
    default: readLoadRow(items, k, number - 7);
    }
}

std::string dot(Single value, const char* pattern) { return Liczba_z_kropka(value, pattern); }

std::string radiusLine(Single radius, const char* label)
{
    return PrintZoneLine().text(dot(radius, "######0")).nextZone().text(label).str();
}

}  // namespace

void Czytaj_konfiguracje(MorvoKOK& k, const std::filesystem::path& programDir)
{
    applyDefaults(k);
    const auto lines = readTextLines(programDir / kRingSettingsFileName);
    if (!lines) return;
    const int count = std::min<int>(kSettingsLines, static_cast<int>(lines->size()));
    for (int number = 1; number <= count; ++number) applyLine(k, number, (*lines)[number - 1]);
    k.setRadiiInCm();
}

std::vector<std::string> ringSettingsLines(const MorvoKOK& k)
{
    std::vector<std::string> lines;
    lines.push_back(valueAndLabel(k.Norma, "Norma"));
    lines.push_back(valueAndLabel(k.Strona, "  Strona"));
    lines.push_back(k.Naz_proj);
    lines.push_back(valueAndLabel(k.Nrbetonu, "Nrbetonu"));
    lines.push_back(valueAndLabel(k.Nrstali, "Nrstali"));
    // Whole hundredths of n from the exact product, cut as the stored value always was: the
    // double nearest 7.59 lies below it, so 7.59 is kept as 758.
    const long double hundredths = std::floor(static_cast<long double>(k.n_Eb) * 100);
    lines.push_back(valueAndLabel(k.Tryb_n, formatNumber(static_cast<double>(hundredths), "#######")));
    lines.push_back(valueAndLabel(k.Jezyk, "Jezyk 0-PL 1-P2 2-GB 3-FR 4-DE"));
    for (int c = 1; c <= MorvoKOK::kMaxCases; ++c)
        lines.push_back(dot(k.Obc_N[c], "#####0.0   ") + dot(k.Obc_M[c], "######0.0   ") +
                        dot(k.Obc_V[c], "#####0.0"));
    lines.push_back(radiusLine(k.R_zewn, "R_zewn"));
    lines.push_back(radiusLine(k.R_wewn, "R_wewn"));
    lines.push_back(radiusLine(k.R_srub, "R_srub"));
    lines.push_back(valueAndLabel(k.Tryb_sru, "Tryb_sru"));
    lines.push_back(anchorSteelLine(k.Su_fd, k.Su_Re, k.Su_Rm, k.Su_fimax, k.Su_nazwa));
    lines.push_back(plateSteelLine(k.Sb_fd, k.Sb_tmax, k.Sb_nazwa));
    lines.push_back(valueAndLabel(k.Tryb_RTF, "Tryb_RTF"));
    lines.push_back(valueAndLabel(k.Nr_fi, "Numer_sruby"));
    lines.push_back(valueAndLabel(k.Liczba_srub, "Liczba_srub"));
    return lines;
}

void writeRingSettings(const MorvoKOK& k, const std::filesystem::path& programDir)
{
    writeTextLines(programDir / kRingSettingsFileName, ringSettingsLines(k));
}

bool Czytaj_jezyk(MorvoKOK& k, const std::filesystem::path& programDir)
{
    const bool texts = readLanguageTexts(languageFile(programDir, kLanguageFiles, k.Jezyk), k.Teksty);
    const bool ringTexts = readLanguageTexts(languageFile(programDir, kRingLanguageFiles, k.Jezyk), k.Teksty2);
    return texts && ringTexts;
}

}  // namespace morvo
