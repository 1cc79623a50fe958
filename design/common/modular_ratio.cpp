/*
 * Derives the modular ratio from Eb: 2.05e7 / Eb is n in hundredths, rounded half up, then divided
 * by 100.
 */
#include "common/modular_ratio.h"

#include "runtime/conversions.h"

namespace morvo {

Double roundedModularRatio(Single Eb) { return Int(2.05e7 / Eb + 0.5) / 100; }

Single computedModularRatio(Single Eb) { return static_cast<Single>(roundedModularRatio(Eb)); }

}  // namespace morvo
