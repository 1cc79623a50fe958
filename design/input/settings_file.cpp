#include "input/settings_file.h"

#include "calc/design_values.h"
#include "common/language_files.h"
#include "common/print_result.h"
#include "common/settings_lines.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "text/list_items.h"
#include "text/print_zones.h"
#include "text/text_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace morvo {

namespace {

// Lines past this count are ignored on reading.
constexpr int kSettingsLines = 20;
// Patterns of the five columns of a stored load row.
constexpr std::array<const char*, 5> kLoadColumnPatterns = {
    "######0   ", "######0   ", "######0     ", "######0   ", "######0"};

constexpr double kIntegerMin = std::numeric_limits<Integer>::min();
constexpr double kIntegerMax = std::numeric_limits<Integer>::max();

// Settings before the file is read: the values the main form's fields carry.
void applyDefaults(MorvoK& k)
{
    applySharedDefaults(k);
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) {
        // Index 0 of a row is neither written nor read here; column 1 starts at 1000 in every row,
        // columns 2 and 3 only in row 1.
        k.Tab_obc[row] = {0, 1000, row == 1 ? 1000.0f : 0.0f, row == 1 ? 1000.0f : 0.0f, 0, 0};
    }
    k.Lx_mm = 1200;
    k.Ly_mm = 1200;
    k.Sr_xmm[1] = k.Sr_ymm[1] = 0;
    k.Sr_x[1] = k.Sr_y[1] = 0;
}

// Int of the value, written without decimals, for the bolt line.
std::string wholeText(double value) { return std::to_string(static_cast<long long>(Int(value))); }

std::string loadRow(const std::array<Single, 6>& row)
{
    std::string text;
    // Columns are 1-based while the pattern list is 0-based; the trailing blanks of the patterns
    // keep the five numbers apart.
    for (int column = 1; column <= 5; ++column)
        text += formatNumber(row[column], kLoadColumnPatterns[column - 1]);
    return text;
}

std::vector<std::string> settingsLines(const MorvoK& k)
{
    std::vector<std::string> lines = headLines(k, "Strona");
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) lines.push_back(loadRow(k.Tab_obc[row]));
    lines.push_back(std::to_string(k.Lx_mm));
    lines.push_back(std::to_string(k.Ly_mm));
    // Both coordinates go on one line in separate print zones, and readFirstBolt takes them back
    // as two numbers.
    lines.push_back(
        PrintZoneLine().text(wholeText(k.Sr_xmm[1])).nextZone().text(wholeText(k.Sr_ymm[1])).str());
    lines.push_back(valueAndLabel(k.Tryb_sru, "Tryb_sru"));
    for (auto& line : userSteelLines(k)) lines.push_back(std::move(line));
    lines.push_back(valueAndLabel(k.Tryb_RTF, "Tryb_RTF"));
    return lines;
}

void readFirstBolt(ListItemReader& items, MorvoK& k)
{
    const auto x = items.number();
    const auto y = items.number();
    // Both coordinates are taken or neither: with one missing, the defaults of 0 stay.
    if (!x || !y) return;
    // Clamping to Integer's range first keeps toInteger in range for any number the file holds;
    // Sr_x and Sr_y then get the same positions divided by 10.
    k.Sr_xmm[1] = static_cast<Single>(toInteger(std::clamp(*x, kIntegerMin, kIntegerMax)));
    k.Sr_ymm[1] = static_cast<Single>(toInteger(std::clamp(*y, kIntegerMin, kIntegerMax)));
    k.Sr_x[1] = k.Sr_xmm[1] / 10;
    k.Sr_y[1] = k.Sr_ymm[1] / 10;
}

void applyLine(MorvoK& k, int number, const std::string& line)
{
    // A line the head reader takes goes no further.
    if (readHeadLine(k, number, line, 7)) return;
    ListItemReader items(line);
    switch (number) {
    case 14: readInteger(items, k.Lx_mm, 1, kIntegerMax); break;
    case 15: readInteger(items, k.Ly_mm, 1, kIntegerMax); break;
    case 16: readFirstBolt(items, k); break;
    case 17: readInteger(items, k.Tryb_sru, 0, 1); break;
    case 18:
    case 19: readUserSteelLine(k, number == 18, line); break;
    case 20: readInteger(items, k.Tryb_RTF, 0, 2); break;
    default:
        for (int column = 1; column <= 5; ++column) readLoad(items, k.Tab_obc[number - 7][column], 0);
    }
}

// A class beyond the standard's list takes its last class.
void clampConcreteClass(MorvoK& k)
{
    // Only a class that is too large is lowered: with a standard of 5 classes, class 7 becomes 5.
    k.Nrbetonu = std::min<Integer>(k.Nrbetonu, concreteClassCount(k.Norma));
}

}  // namespace

Single loadInTenths(Double load) { return static_cast<Single>(Int(load * 10)); }

void Zapisz_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir,
                         const std::filesystem::path& programDir)
{
    // The page is updated before the lines are built, so the written file carries it.
    if (const auto nextPage = nextPageAfterPrint(programDir)) k.Strona = *nextPage;
    writeChosenTextLines(settingsDir / kSettingsFileName, settingsLines(k));
}

void Czytaj_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir)
{
    applyDefaults(k);
    removeStaleTemporaries(settingsDir / kSettingsFileName);
    const auto lines = readTextLines(settingsDir / kSettingsFileName);
    if (!lines) return;
    // A short file leaves the later settings at their defaults; extra lines are ignored.
    const int count = std::min<int>(kSettingsLines, static_cast<int>(lines->size()));
    for (int number = 1; number <= count; ++number) applyLine(k, number, (*lines)[number - 1]);
    // Checked after every line has been applied, once both the class and the standard are read.
    clampConcreteClass(k);
}

bool Czytaj_jezyk(MorvoK& k, const std::filesystem::path& languageDir, Integer& Jezyk_wczytany)
{
    // Recorded even when reading the file fails.
    Jezyk_wczytany = k.Jezyk;
    return readLanguageTexts(languageFile(languageDir, kLanguageFiles, k.Jezyk), k.Teksty);
}

}  // namespace morvo
