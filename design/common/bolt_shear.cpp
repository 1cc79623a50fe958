/*
 * Picks the report line for a bolt shear ratio from its bolt set's block of Teksty.
 */
#include "common/bolt_shear.h"

#include "format/number_format.h"

namespace morvo {

BoltShearCheck boltShearCheck(const std::array<std::string, 67>& Teksty, ShearBolts bolts, double ratio)
{
    const std::size_t first = bolts == ShearBolts::All ? 50 : 47;
    if (ratio < 1) return {Teksty[first], true};
    // A ratio of 1.03 appends an excess of 3.0%.
    if (ratio <= 1.05) return {Teksty[first + 1] + formatNumber((ratio - 1) * 100, "#0.0") + "%", false};
    return {Teksty[first + 2], false};
}

}  // namespace morvo
