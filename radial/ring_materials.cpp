/*
 * Maps a 1-based concrete class number to one fixed row of class values. Numbers outside
 * 1..kRingConcreteClasses give no class, and setInput then keeps its previous values.
 */
#include "radial/ring_materials.h"

#include <array>

namespace morvo {

namespace {

constexpr std::array<ConcreteClass, kRingConcreteClasses> kClasses = {{
    {"B15", 6.7f, 8.0f, 27000, 40, 1.0f},
    {"B20", 8.9f, 10.6f, 29000, 35, 0.866f},
    {"B25", 11.1f, 13.3f, 30000, 32, 0.775f},
    {"B30", 13.9f, 16.7f, 31000, 30, 0.693f},
    {"B37", 16.7f, 20.0f, 32000, 28, 0.632f},
}};

}  // namespace

std::optional<ConcreteClass> ringConcreteClass(Integer Nrbetonu)
{
    if (Nrbetonu < 1 || Nrbetonu > kRingConcreteClasses) return std::nullopt;
    // The stored array is 0-based, so number 1 gives B15 and number 5 gives B37.
    return kClasses[Nrbetonu - 1];
}

}  // namespace morvo
