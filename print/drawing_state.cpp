/*
 * Builds the drawing state a job starts with on a device. prepareDrawingState derives pixels per
 * millimetre, the default pens and font table, the margins, the clamped page counter and the
 * initial font from the device caps alone. applyDrawingState must follow on a device context: it
 * selects pen 1, its text colour, left alignment and the initial font, then fills in line_height,
 * line_width and max_y from the measured font. line_height, line_width and max_y stay 0 until that
 * second call.
 */
#include "print/drawing_state.h"

#include <algorithm>
#include <cmath>

namespace morvo::print {

namespace {

struct TablePen {
    device::Colour colour;
    double widthMm;
};

// Pens 1 to 8 in slot order: a colour and a width in millimetres that prepareDrawingState turns
// into pixels.
constexpr std::array<TablePen, 8> kPens{{
    {device::packRgb(0, 0, 0), 0.3},
    {device::packRgb(255, 0, 0), 0.2},
    {device::packRgb(0, 187, 0), 0.4},
    {device::packRgb(0, 0, 255), 0.2},
    {device::packRgb(255, 0, 255), 0.3},
    {device::packRgb(0, 255, 255), 0.05},
    {device::packRgb(144, 64, 0), 0.4},
    {device::packRgb(160, 160, 160), 0.1},
}};

constexpr std::array<const char*, 5> kFontTable{"Courier New CE", "Symbol", "Times New Roman CE", "System CE",
                                                "Arial CE"};

// Nearest whole number, halves away from zero.
int nearest(double value) { return static_cast<int>(std::lround(value)); }

int margin(double inches, int pixelsPerInch, int offset, int pageSize)
{
    const double pixels = pixelsPerInch * (inches < 0 ? 0.5 : inches);
    if (pixels - offset > pageSize + 1) return 0;  // also keeps the rounding inside int
    const int whole = nearest(pixels) - offset;
    return whole > pageSize || whole < 0 ? 0 : whole;
}

// With j_c above 80 the font is sized so that j_c + 2 characters fill the usable width, at most
// 3.6 mm a character. Example: 4000 usable pixels, j_c 132 and 23.6 px/mm give 29.85 px, that is
// 1.26 mm, so the width is 29 and the height is -52 (1.8 times the width). At the cap only the
// height is set. Otherwise the height is one point (logPixelsY / 72).
device::FontSpec initialFont(const DrawingState& state, long j_c)
{
    device::FontSpec font;
    font.face = kInitialFace;
    font.weight = 400;
    font.charset = device::kCharsetDefault;
    if (j_c > 80) {
        const double usable = state.caps.pixelsX - state.initial_x - state.marginRight;
        const double pitchMm = std::min(usable / (static_cast<double>(j_c) + 2) / state.pixelsPerMmX, 3.6);
        if (pitchMm == 3.6) {
            font.height = static_cast<int>(std::trunc(3.6 * state.pixelsPerMmX));
        } else {
            font.width = static_cast<int>(std::trunc(pitchMm * state.pixelsPerMmX));
            font.height = -static_cast<int>(std::trunc(1.8 * font.width));
        }
    } else {
        font.height = -nearest(state.caps.logPixelsY / 72.0);
    }
    return font;
}

}  // namespace

device::PenSpec DrawingState::pen(int i) const
{
    // Monochrome pens keep their own widths, raised to at least 1 pixel; colour pens all take pen
    // 2's width.
    if (monochrome()) return {std::max(GRUB[i], 1), device::packRgb(0, 0, 0)};
    return {GRUB[2], HCOL[i]};
}

DrawingState prepareDrawingState(const device::DeviceCaps& caps, bool clipboard, Margins margins, long nr_s,
                                 long j_c)
{
    DrawingState state;
    state.caps = caps;
    // The clipboard derives its density from its pixel and millimetre sizes, enlarged by 1.2;
    // other devices use their logical pixels per inch.
    if (clipboard) {
        state.pixelsPerMmX = static_cast<double>(caps.pixelsX) / caps.sizeMmX * 1.2;
        state.pixelsPerMmY = static_cast<double>(caps.pixelsY) / caps.sizeMmY * 1.2;
    } else {
        state.pixelsPerMmX = caps.logPixelsX / 25.4;
        state.pixelsPerMmY = caps.logPixelsY / 25.4;
    }
    for (int i = 1; i <= 8; ++i) {
        state.HCOL[i] = state.monochrome() ? device::packRgb(0, 0, 0) : kPens[i - 1].colour;
        // Widths are truncated, so a thin pen can come out 0 pixels wide.
        state.GRUB[i] = static_cast<int>(std::trunc(kPens[i - 1].widthMm * state.pixelsPerMmX));
    }
    for (int i = 1; i <= 5; ++i) state.WFONT_TAB[i] = kFontTable[i - 1];
    state.WFont = kInitialFace;

    state.initial_x = margin(margins.left, caps.logPixelsX, caps.physicalOffsetX, caps.pixelsX);
    state.marginRight = margin(margins.right, caps.logPixelsX, caps.physicalOffsetX, caps.pixelsX);
    state.initial_y = margin(margins.top, caps.logPixelsY, caps.physicalOffsetY, caps.pixelsY);
    state.pageCounter = std::clamp(nr_s, -kLargestPageNumber, kLargestPageNumber);
    state.initialFont = initialFont(state, j_c);
    return state;
}

void applyDrawingState(DrawingState& state, device::DeviceContext& context)
{
    context.selectPen(state.pen(1));
    context.setTextColour(state.HCOL[1]);
    context.setTextAlign(device::TextAlign::Left);
    context.selectFont(state.initialFont);
    state.line_height = context.textExtent("Ay").cy;
    state.line_width = state.caps.pixelsX - state.initial_x - state.marginRight;
    // Page height less the top margin twice and one line: the lowest Y a line may start at,
    // counted from the top margin.
    state.max_y = state.caps.pixelsY - 2 * state.initial_y - state.line_height;
    context.moveTo({state.initial_x, state.initial_y});
}

}  // namespace morvo::print
