#pragma once

namespace morvo {

// The plate sketch the compute command saves and the report places, under one spelling.
inline constexpr const char* kPlateSketchFileName = "morvorob.bmp";

}  // namespace morvo
