#include "common/bolt_shear.h"

#include "format/number_format.h"

namespace morvo {

std::string boltShearLine(const std::array<std::string, 67>& Teksty, ShearBolts bolts, double ratio)
{
    const std::size_t first = bolts == ShearBolts::All ? 50 : 47;
    if (ratio < 1) return Teksty[first];
    if (ratio <= 1.05) return Teksty[first + 1] + formatNumber((ratio - 1) * 100, "#0.0") + "%";
    return Teksty[first + 2];
}

}  // namespace morvo
