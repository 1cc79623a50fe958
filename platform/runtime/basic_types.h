#pragma once

#include <cstdint>

namespace morvo {

// Value types of the programs' shared state and files.
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

}  // namespace morvo
