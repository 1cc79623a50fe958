#include "input/settings_file.h"

#include "common/print_result.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "text/list_items.h"
#include "text/print_zones.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace morvo {

namespace {

constexpr int kSettingsLines = 20;
constexpr std::array<const char*, 5> kLanguageFiles = {
    "Morvopl.txt", "Morvop2.txt", "Morvogb.txt", "Morvofr.txt", "Morvoge.txt"};
// Patterns of the five columns of a stored load row.
constexpr std::array<const char*, 5> kLoadColumnPatterns = {
    "######0   ", "######0   ", "######0     ", "######0   ", "######0"};

constexpr double kIntegerMin = std::numeric_limits<Integer>::min();
constexpr double kIntegerMax = std::numeric_limits<Integer>::max();

// Settings before the file is read: the values the main form's fields carry.
void applyDefaults(MorvoK& k)
{
    k.Norma = 1;
    k.Strona = 1;
    k.Naz_proj.clear();
    k.Nrbetonu = 2;
    k.Nrstali = 2;
    k.Tryb_n = 0;
    k.n_Eb = 6;
    k.Jezyk = 0;
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) {
        k.Tab_obc[row] = {0, 1000, row == 1 ? 1000.0f : 0.0f, row == 1 ? 1000.0f : 0.0f, 0, 0};
    }
    k.Lx_mm = 1200;
    k.Ly_mm = 1200;
    k.Sr_xmm[1] = k.Sr_ymm[1] = 0;
    k.Sr_x[1] = k.Sr_y[1] = 0;
    k.Tryb_sru = 0;
    k.Su_fd = k.Su_Re = k.Su_Rm = 0;
    k.Su_fimax = 0;
    k.Su_nazwa.clear();
    k.Sb_fd = 0;
    k.Sb_tmax = 0;
    k.Sb_nazwa.clear();
    k.Tryb_RTF = 0;
}

PrintZoneLine valueAndLabel(Integer value, const char* label)
{
    PrintZoneLine line;
    line.number(static_cast<long>(value)).nextZone().text(label);
    return line;
}

std::string wholeText(double value) { return std::to_string(static_cast<long long>(Int(value))); }

std::string loadRow(const std::array<Single, 6>& row)
{
    std::string text;
    for (int column = 1; column <= 5; ++column)
        text += formatNumber(row[column], kLoadColumnPatterns[column - 1]);
    return text;
}

std::vector<std::string> settingsLines(const MorvoK& k)
{
    std::vector<std::string> lines;
    lines.push_back(valueAndLabel(k.Norma, "Norma").str());
    lines.push_back(valueAndLabel(k.Strona, "Strona").str());
    lines.push_back(k.Naz_proj);
    lines.push_back(valueAndLabel(k.Nrbetonu, "Nrbetonu").str());
    lines.push_back(valueAndLabel(k.Nrstali, "Nrstali").str());
    // The nearest hundredth: a Single such as 7.89 lies just below its decimal value.
    const double hundredths = std::round(static_cast<double>(k.n_Eb) * 100);
    lines.push_back(PrintZoneLine()
                        .number(static_cast<long>(k.Tryb_n))
                        .nextZone()
                        .text(formatNumber(hundredths, "#######"))
                        .str());
    lines.push_back(valueAndLabel(k.Jezyk, "Jezyk 0-PL 1-P2 2-GB 3-FR 4-DE").str());
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) lines.push_back(loadRow(k.Tab_obc[row]));
    lines.push_back(std::to_string(k.Lx_mm));
    lines.push_back(std::to_string(k.Ly_mm));
    lines.push_back(
        PrintZoneLine().text(wholeText(k.Sr_xmm[1])).nextZone().text(wholeText(k.Sr_ymm[1])).str());
    lines.push_back(valueAndLabel(k.Tryb_sru, "Tryb_sru").str());
    lines.push_back(PrintZoneLine()
                        .number(k.Su_fd)
                        .nextZone()
                        .number(k.Su_Re)
                        .nextZone()
                        .number(k.Su_Rm)
                        .nextZone()
                        .number(static_cast<long>(k.Su_fimax))
                        .nextZone()
                        .text(k.Su_nazwa)
                        .str());
    lines.push_back(PrintZoneLine()
                        .number(k.Sb_fd)
                        .nextZone()
                        .number(static_cast<long>(k.Sb_tmax))
                        .nextZone()
                        .text(k.Sb_nazwa)
                        .str());
    lines.push_back(valueAndLabel(k.Tryb_RTF, "Tryb_RTF").str());
    return lines;
}

// Reads the next number of the line into an Integer, clamped into [low, high]; a missing or
// non-numeric item keeps the target.
void readInteger(ListItemReader& items, Integer& target, double low, double high)
{
    if (const auto value = items.number()) target = toInteger(std::clamp(*value, low, high));
}

void readSingle(ListItemReader& items, Single& target)
{
    if (const auto value = items.number())
        target = static_cast<Single>(std::clamp(*value, -3.0e38, 3.0e38));
}

// A user steel's limit in mm: 9..119 when the steel is given, 0 when it is not.
void readLimit(ListItemReader& items, Integer& target)
{
    if (const auto value = items.number())
        target = *value == 0 ? 0 : toInteger(std::clamp(*value, 9.0, 119.0));
}

void readModularRatio(ListItemReader& items, MorvoK& k)
{
    readInteger(items, k.Tryb_n, 0, 1);
    const auto hundredths = items.number();
    if (k.Tryb_n != 1 || !hundredths) return;
    const Long whole = toLong(std::clamp(*hundredths, 0.0, 1.0e9));
    if (whole > 0) k.n_Eb = static_cast<Single>(whole) / 100;
}

void readFirstBolt(ListItemReader& items, MorvoK& k)
{
    const auto x = items.number();
    const auto y = items.number();
    if (!x || !y) return;
    k.Sr_xmm[1] = static_cast<Single>(toInteger(std::clamp(*x, kIntegerMin, kIntegerMax)));
    k.Sr_ymm[1] = static_cast<Single>(toInteger(std::clamp(*y, kIntegerMin, kIntegerMax)));
    k.Sr_x[1] = k.Sr_xmm[1] / 10;
    k.Sr_y[1] = k.Sr_ymm[1] / 10;
}

void applyLine(MorvoK& k, int number, const std::string& line)
{
    ListItemReader items(line);
    switch (number) {
    case 1: readInteger(items, k.Norma, 0, 1); break;
    case 2: readInteger(items, k.Strona, 1, kIntegerMax); break;
    case 3: k.Naz_proj = line; break;
    case 4: readInteger(items, k.Nrbetonu, 1, 5); break;
    case 5: readInteger(items, k.Nrstali, 1, 7); break;
    case 6: readModularRatio(items, k); break;
    case 7: readInteger(items, k.Jezyk, 0, 4); break;
    case 14: readInteger(items, k.Lx_mm, 1, kIntegerMax); break;
    case 15: readInteger(items, k.Ly_mm, 1, kIntegerMax); break;
    case 16: readFirstBolt(items, k); break;
    case 17: readInteger(items, k.Tryb_sru, 0, 1); break;
    case 18:
        readSingle(items, k.Su_fd);
        readSingle(items, k.Su_Re);
        readSingle(items, k.Su_Rm);
        readLimit(items, k.Su_fimax);
        k.Su_nazwa = items.remainder();
        break;
    case 19:
        readSingle(items, k.Sb_fd);
        readLimit(items, k.Sb_tmax);
        k.Sb_nazwa = items.remainder();
        break;
    case 20: readInteger(items, k.Tryb_RTF, 0, 2); break;
    default:
        for (int column = 1; column <= 5; ++column) readSingle(items, k.Tab_obc[number - 7][column]);
    }
}

// The class list under standard 1 has four entries.
void clampConcreteClass(MorvoK& k)
{
    if (k.Norma == 1) k.Nrbetonu = std::min<Integer>(k.Nrbetonu, 4);
}

}  // namespace

Single loadInTenths(Double load) { return static_cast<Single>(Int(load * 10)); }

void Zapisz_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir,
                         const std::filesystem::path& programDir)
{
    if (const auto nextPage = nextPageAfterPrint(programDir)) k.Strona = *nextPage;
    writeTextLines(settingsDir / kSettingsFileName, settingsLines(k));
}

void Czytaj_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir)
{
    applyDefaults(k);
    const auto lines = readTextLines(settingsDir / kSettingsFileName);
    if (!lines) return;
    const int count = std::min<int>(kSettingsLines, static_cast<int>(lines->size()));
    for (int number = 1; number <= count; ++number) applyLine(k, number, (*lines)[number - 1]);
    clampConcreteClass(k);
}

bool Czytaj_jezyk(MorvoK& k, const std::filesystem::path& languageDir, Integer& Jezyk_wczytany)
{
    const bool known = k.Jezyk >= 0 && k.Jezyk < static_cast<int>(kLanguageFiles.size());
    const auto lines = known ? readTextLines(languageDir / kLanguageFiles[k.Jezyk]) : std::nullopt;
    for (int number = 1; number <= MorvoK::kLanguageLines; ++number) {
        const bool present = lines && number <= static_cast<int>(lines->size());
        k.Teksty[number] = present ? (*lines)[number - 1] : std::string();
    }
    Jezyk_wczytany = k.Jezyk;
    return lines.has_value();
}

}  // namespace morvo
