#pragma once

#include "device/device_context.h"

#include <array>
#include <string>

namespace morvo::print {

inline constexpr const char* kInitialFace = "Courier New CE";

// Margins in inches; a negative one counts as half an inch.
struct Margins {
    double left = 0.5;
    double right = 0.5;
    double top = 0.5;
};

// The page counter stays within this, so that the next job's first page fits the result file.
inline constexpr long kLargestPageNumber = 999'999'999;

// The drawing state a job starts with on a device: units, margins, usable area, pens, font
// table and the initial font. Tables are used from slot 1.
struct DrawingState {
    device::DeviceCaps caps;
    double pixelsPerMmX = 0;
    double pixelsPerMmY = 0;
    int initial_x = 0;      // left margin, pixels
    int marginRight = 0;
    int initial_y = 0;      // top margin, pixels
    int line_height = 0;
    int line_width = 0;
    int max_y = 0;

    std::array<device::Colour, 9> HCOL{};
    std::array<int, 9> GRUB{};
    int penCount = 8;
    int currentPen = 1;

    std::array<std::string, 11> WFONT_TAB{};
    int fontCount = 5;
    int currentFont = 1;
    std::string WFont;

    device::FontSpec initialFont;
    long pageCounter = 0;   // within kLargestPageNumber

    // The pen made for pen i: on a monochrome device black and GRUB(i) wide (at least 1),
    // on any other GRUB(2) wide in its colour.
    device::PenSpec pen(int i) const;
    bool monochrome() const { return caps.colours == 1 || caps.colours == 2; }
};

// The state before anything is drawn; line_height, line_width and max_y wait for the font.
DrawingState prepareDrawingState(const device::DeviceCaps& caps, bool clipboard, Margins margins, long nr_s,
                                 long j_c);

// Puts the state on the device (pen 1, its colour for texts, left alignment, the initial
// font) and completes it with the line height of the initial font and the usable area.
void applyDrawingState(DrawingState& state, device::DeviceContext& context);

}  // namespace morvo::print
