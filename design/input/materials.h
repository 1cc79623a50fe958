#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <string>
#include <vector>

namespace morvo {

// The anchor steel list, positions 1..7; the last is the user's own steel.
inline constexpr std::array<const char*, 7> kAnchorSteels = {
    "St0S", "St3SX,St3SY,St3S,St3V,St3W", "St4VX,St4VY,St4V,St4W", "18G2,18G2A", "18G2AV", "50B",
    "inna stal"};

// The names of the concrete class list under a standard: five classes under 0
// ("PN-84/B-03264"), four under 1 ("PN-B-03264:1999").
std::vector<std::string> concreteClassList(Integer norma);

}  // namespace morvo
