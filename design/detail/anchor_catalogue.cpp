/*
 * Computes the sizes of the hooked and plate anchors for one bolt from a table of thirteen
 * catalogue diameters and from formulas on the diameter, the steel's fd and the concrete's
 * anchorage coefficients. anchorSizes derives everything in one pass, and the two designation
 * functions only read its rounded totals.
 */
#include "detail/anchor_catalogue.h"

#include "runtime/conversions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace morvo {

namespace {

// One row of the catalogue; hookedBase 0 means the base length follows from the diameter.
struct CatalogueRow {
    Integer d;
    Long hookedBase, plateBase, a, t, L1, Ld;
};

// Rows are in rising d. A 0 marks a value the family lacks at that diameter: plateBase, a and t
// below 20 mm, L1 below 48 mm, and hookedBase from 36 mm on.
constexpr std::array<CatalogueRow, 13> kCatalogue = {{
    {12, 580, 0, 0, 0, 0, 45},
    {16, 770, 0, 0, 0, 0, 50},
    {20, 900, 500, 100, 20, 0, 55},
    {24, 1080, 500, 110, 20, 0, 60},
    {30, 1330, 650, 120, 20, 0, 70},
    {36, 0, 800, 130, 20, 0, 80},
    {42, 0, 900, 150, 20, 0, 85},
    {48, 0, 1000, 170, 20, 160, 90},
    {52, 0, 1100, 200, 20, 180, 95},
    {56, 0, 1200, 200, 20, 200, 100},
    {64, 0, 1400, 230, 25, 220, 110},
    {72, 0, 1600, 250, 30, 240, 120},
    {80, 0, 1800, 280, 32, 260, 130},
}};

const CatalogueRow* catalogueRow(Integer d)
{
    // A diameter absent from the table gives nullptr, and anchorSizes then leaves every catalogue
    // field 0.
    for (const auto& row : kCatalogue)
        if (row.d == d) return &row;
    return nullptr;
}

// From 36 mm the hooked anchor's base length is the diameter times the concrete's first
// anchorage coefficient.
Long hookedBaseLength(const CatalogueRow& row, Single Wsp_zak1)
{
    if (row.hookedBase > 0) return row.hookedBase;
    return static_cast<Long>(Int(static_cast<Single>(row.d) * Wsp_zak1));
}

}  // namespace

// Example: 1520 / 50 + 0.5 = 30.9 gives 1500, while 1525 gives exactly 31 and so 1550.
Long round50(double length) { return static_cast<Long>(Int(length / 50 + 0.5)) * 50; }

AnchorSizes anchorSizes(const AnchorBolt& bolt)
{
    AnchorSizes s;
    const Long d = bolt.d;
    s.D = d < 20 ? toInteger(2.5 * d) : 5 * d;
    // Half the bend on its centre-line diameter D + d, plus 5 d straight. For d 24 this is pi/2 ·
    // 144 + 120 = 346.2, kept as 346.
    s.Lh = static_cast<Long>(Int(std::numbers::pi / 2 * static_cast<double>(s.D + d) + 5.0 * d));
    // cm² times MPa divided by 10 gives kN, since 1 cm² · 1 MPa = 100 N.
    s.capacity = static_cast<Single>(bolt.As * (bolt.fd * 0.1));
    if (const CatalogueRow* row = catalogueRow(bolt.d)) {
        s.LF = hookedBaseLength(*row, bolt.Wsp_zak1);
        s.LP = toLong(bolt.Wsp_zak2 * static_cast<Single>(row->plateBase));
        s.a = row->a;
        s.t = row->t;
        s.L1 = row->L1;
        s.Ld = row->Ld;
    }
    s.hookedLo = s.LF + bolt.tpg + s.Ld;
    s.plateLo = s.LP + bolt.tpg + s.Ld;
    s.hookedTotal = round50(static_cast<double>(s.hookedLo + s.Lh));
    // Below 48 mm, 30 mm more is added before rounding.
    const Long plateTotal = s.plateLo + s.t + (AnchorSizes::largePlate(bolt.d) ? 0 : 30);
    s.plateTotal = round50(static_cast<double>(plateTotal));
    return s;
}

std::string hookedDesignation(Integer d, const AnchorSizes& sizes)
{
    return "F-" + std::to_string(d) + "-" + std::to_string(sizes.hookedTotal);
}

std::string plateDesignation(Integer d, const AnchorSizes& sizes)
{
    return "P-" + std::to_string(d) + "-" + std::to_string(sizes.plateTotal);
}

}  // namespace morvo
