#include "common/modular_ratio.h"

#include "runtime/conversions.h"

namespace morvo {

Single computedModularRatio(Single Eb)
{
    return static_cast<Single>(Int(2.05e7 / Eb + 0.5) / 100);
}

}  // namespace morvo
