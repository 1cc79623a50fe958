#pragma once

#include "runtime/basic_types.h"

namespace morvo {

// n = Es / Eb with Es = 205000 MPa, rounded half up to two decimals.
Double roundedModularRatio(Single Eb);
// The same as the main program holds it, in single precision.
Single computedModularRatio(Single Eb);

}  // namespace morvo
