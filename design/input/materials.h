#pragma once

#include "runtime/basic_types.h"

#include <string>
#include <vector>

namespace morvo {

// The names of the concrete class list under a standard: five classes under 0
// ("PN-84/B-03264"), four under 1 ("PN-B-03264:1999").
std::vector<std::string> concreteClassList(Integer norma);

}  // namespace morvo
