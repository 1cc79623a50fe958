/*
 * Holds the design tables and looks them up: bolt core areas by diameter, anchor-steel strengths
 * by a 1-based steel number and the largest bolt diameter, and concrete classes by a 1-based class
 * number and the standard. A lookup outside a table gives an empty optional instead of a value.
 */
#include "calc/design_values.h"

#include <vector>

namespace morvo {

namespace {

// Strengths apply to diameters up to upToDiameter. The bands of each steel are in ascending order,
// so the first band that covers a diameter is the tightest one.
struct StrengthBand {
    Integer upToDiameter;
    Single fd, ft;
};

struct AnchorSteel {
    std::vector<StrengthBand> bands;
    Single fv;
    const char* classSuffix;
};

// Built once, on the first call, as a function-local static.
const std::array<AnchorSteel, 6>& anchorSteels()
{
    static const std::array<AnchorSteel, 6> steels = {{
        {{{16, 175, 165.75f}, {40, 165, 157.25f}}, 141.75f, " (A-0) "},
        {{{16, 215, 199.75f}, {40, 205, 191.25f}, {100, 195, 182.75f}}, 168.75f, " (A-I) "},
        {{{16, 235, 216.75f}, {40, 225, 208.25f}}, 184.5f, " "},
        {{{16, 305, 301.75f}, {30, 295, 293.25f}, {50, 285, 284.75f}}, 220.5f, " (A-II) "},
        {{{16, 370, 374}, {29, 360, 365.5f}, {50, 350, 357}}, 252, " "},
        {{{32, 310, 290}}, 220, " (A-II) "},
    }};
    return steels;
}

constexpr std::array<ConcreteClass, 5> kOlderStandard = {{
    {"B15", 7.1f, 8.7f, 23100, 40, 1.0f},
    {"B17.5", 8.3f, 10.2f, 25300, 38, 0.961f},
    {"B20", 9.4f, 11.5f, 27000, 35, 0.866f},
    {"B25", 11.6f, 14.3f, 30000, 32, 0.775f},
    {"B30", 13.9f, 17.1f, 32400, 30, 0.693f},
}};

constexpr std::array<ConcreteClass, 4> kNewerStandard = {{
    {"B15", 6.7f, 8.0f, 26000, 40, 1.0f},
    {"B20", 8.9f, 10.6f, 27500, 35, 0.866f},
    {"B25", 11.1f, 13.3f, 29000, 32, 0.775f},
    {"B30", 13.9f, 16.7f, 30500, 30, 0.693f},
}};

}  // namespace

// Only an exact diameter match gives a core area.
std::optional<Double> coreArea(Integer diameter)
{
    for (const auto& size : kBoltSizes)
        if (size.diameter == diameter) return size.coreArea;
    return std::nullopt;
}

std::optional<AnchorSteelStrength> anchorSteelStrength(Integer Nrstali, Integer Fi_max)
{
    if (Nrstali < 1 || Nrstali > static_cast<Integer>(anchorSteels().size())) return std::nullopt;
    const AnchorSteel& steel = anchorSteels()[Nrstali - 1];
    // For example, steel 2 with Fi_max 30 skips the 16 band and matches the 40 band, giving fd
    // 205, ft 191.25 and fv 168.75. A diameter above the last band gives no value.
    for (const auto& band : steel.bands)
        if (Fi_max <= band.upToDiameter) return AnchorSteelStrength{band.fd, band.ft, steel.fv, steel.classSuffix};
    return std::nullopt;
}

Integer concreteClassCount(Integer Norma)
{
    // Norma 0 selects the older standard with five classes; any other value selects the newer one
    // with four.
    return static_cast<Integer>(Norma == 0 ? kOlderStandard.size() : kNewerStandard.size());
}

std::optional<ConcreteClass> concreteClass(Integer Nrbetonu, Integer Norma)
{
    if (Nrbetonu < 1 || Nrbetonu > 5) return std::nullopt;
    // Class 5 exists only in the older table, so it comes from there even when the newer standard
    // is asked for. Under the newer standard, numbers 1 to 4 give B15, B20, B25 and B30.
    if (Norma == 0 || Nrbetonu == 5) return kOlderStandard[Nrbetonu - 1];
    return kNewerStandard[Nrbetonu - 1];
}

}  // namespace morvo
