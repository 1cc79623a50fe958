#pragma once

namespace morvo {

// The plate sketch the compute command saves and the report places, under one spelling.
inline constexpr const char* kPlateSketchFileName = "morvorob.bmp";
// The box the report places it in, mm: the preview has its proportions, so the plate is to scale.
inline constexpr double kPlateSketchBoxWidth = 70.1, kPlateSketchBoxHeight = 46.6;

}  // namespace morvo
