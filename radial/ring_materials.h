#pragma once

#include "calc/design_values.h"

#include <optional>

namespace morvo {

// The ring program's one concrete class list, positions 1..5: B15, B20, B25, B30, B37.
inline constexpr int kRingConcreteClasses = 5;
std::optional<ConcreteClass> ringConcreteClass(Integer Nrbetonu);

}  // namespace morvo
