/*
 * Writes and reads the numbers of the settings file. The writers lay out one value per print zone,
 * with a name last. The readers take the next number from a ListItemReader and store it only when
 * one is read, clamped to the range the target can hold. A missing field therefore keeps the value
 * already held.
 */
#include "common/settings_lines.h"

#include "common/input_ranges.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "text/print_zones.h"

#include <algorithm>
#include <cmath>

namespace morvo {

std::string valueAndLabel(Integer value, const std::string& label)
{
    return PrintZoneLine().number(static_cast<long>(value)).nextZone().text(label).str();
}

std::string anchorSteelLine(Single fd, Single Re, Single Rm, Integer fimax, const std::string& name)
{
    return PrintZoneLine()
        .number(fd)
        .nextZone()
        .number(Re)
        .nextZone()
        .number(Rm)
        .nextZone()
        .number(static_cast<long>(fimax))
        .nextZone()
        .text(name)
        .str();
}

std::string plateSteelLine(Single fd, Integer tmax, const std::string& name)
{
    return PrintZoneLine().number(fd).nextZone().number(static_cast<long>(tmax)).nextZone().text(name).str();
}

void readInteger(ListItemReader& items, Integer& target, double low, double high)
{
    if (const auto value = items.number()) target = toInteger(std::clamp(*value, low, high));
}

void readLimit(ListItemReader& items, Integer& target)
{
    // Zero stays zero; any other limit is held to 9..119 mm, e.g. 5 becomes 9 and 200 becomes 119.
    if (const auto value = items.number())
        target = *value == 0 ? 0 : toInteger(std::clamp(*value, 9.0, 119.0));
}

std::string hundredthsText(Double n)
{
    // Stores n as whole hundredths, e.g. 7.59 becomes 759.
    return formatNumber(std::round(n * 100), "#######");
}

std::optional<Long> readHundredths(ListItemReader& items)
{
    const auto hundredths = items.number();
    if (!hundredths) return std::nullopt;
    const Long whole = toLong(std::clamp(*hundredths, 0.0, 1.0e9));
    // Gives nothing when hundredths / 100 lies outside 1..50; e.g. 6000 reads as 60 and is
    // refused.
    if (!kModularRatioRange.contains(static_cast<double>(whole) / 100)) return std::nullopt;
    return whole;
}

void readSingle(ListItemReader& items, Single& target)
{
    if (const auto value = items.number())
        target = static_cast<Single>(std::clamp(*value, -3.0e38, 3.0e38));
}

void readLoad(ListItemReader& items, Single& target, int decimals)
{
    const auto value = items.number();
    if (!value) return;
    const double scale = std::pow(10.0, decimals);
    constexpr double kLargestDigits = 9'999'999;
    // Rounds to the given decimals and keeps at most seven digits; e.g. 12.345 with one decimal
    // becomes 123 units, so 12.3.
    const double units = std::clamp(std::round(*value * scale), -kLargestDigits, kLargestDigits);
    target = static_cast<Single>(units / scale);
}

}  // namespace morvo
