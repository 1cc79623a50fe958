#include "common/settings_lines.h"

#include "runtime/conversions.h"
#include "text/print_zones.h"

#include <algorithm>

namespace morvo {

namespace {

// A user steel's limit in mm: 9..119 when the steel is given, 0 when it is not.
void readLimit(ListItemReader& items, Integer& target)
{
    if (const auto value = items.number())
        target = *value == 0 ? 0 : toInteger(std::clamp(*value, 9.0, 119.0));
}

}  // namespace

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

void readAnchorSteelLine(ListItemReader& items, const UserSteels& s)
{
    readSingle(items, s.Su_fd);
    readSingle(items, s.Su_Re);
    readSingle(items, s.Su_Rm);
    readLimit(items, s.Su_fimax);
    s.Su_nazwa = items.remainder();
}

void readPlateSteelLine(ListItemReader& items, const UserSteels& s)
{
    readSingle(items, s.Sb_fd);
    readLimit(items, s.Sb_tmax);
    s.Sb_nazwa = items.remainder();
}

void readInteger(ListItemReader& items, Integer& target, double low, double high)
{
    if (const auto value = items.number()) target = toInteger(std::clamp(*value, low, high));
}

void readSingle(ListItemReader& items, Single& target)
{
    if (const auto value = items.number())
        target = static_cast<Single>(std::clamp(*value, -3.0e38, 3.0e38));
}

}  // namespace morvo
