#pragma once

#include <array>
#include <cstdint>

namespace morvo {

// The general drawing shipped beside the programs and the box the report places it in, mm.
inline constexpr const char* kGeneralDrawingFile = "Morvoogo2.BMP";
inline constexpr double kGeneralDrawingWidthMm = 52.9, kGeneralDrawingHeightMm = 34.7;
// The box of a case's plan sketch in the report, mm.
inline constexpr double kCaseSketchWidthMm = 41.1, kCaseSketchHeightMm = 27.9;
// The box of the anchor drawing in the report, mm.
inline constexpr double kAnchorDrawingWidthMm = 91.5, kAnchorDrawingHeightMm = 29.0;

// The plate sketch the compute command saves and the report places, under one spelling.
inline constexpr const char* kPlateSketchFileName = "morvorob.bmp";
// The box the report places it in, mm: the preview has its proportions, so the plate is to scale.
inline constexpr double kPlateSketchBoxWidth = 70.1, kPlateSketchBoxHeight = 46.6;

// The drawing of the anchor chosen, which the anchor dialog and the results windows save and the
// report places.
inline constexpr const char* kAnchorSketchFileName = "Szkick.bmp";

// The largest picture shipped beside the programs that a report's copy is made of, as large as
// the print utility reads.
inline constexpr std::uintmax_t kLargestShippedPicture = 256u << 20;

// The plate-thickness block of the report by slot 1..8: the lines each case writes and the
// sketch file saved for it (slot 4 has none).
struct PlateSlotReport {
    int lines;
    const char* sketch;
};
inline constexpr std::array<PlateSlotReport, 9> kPlateSlotReports = {{
    {0, nullptr},
    {4, "Szkic1.bmp"},
    {4, "Szkic2.bmp"},
    {5, "Szkic31.bmp"},
    {4, nullptr},
    {5, "Szkic32.bmp"},
    {5, "Szkic33.bmp"},
    {5, "Szkic51.bmp"},
    {6, "Szkic52.bmp"},
}};

}  // namespace morvo
