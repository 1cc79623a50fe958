/*
 * Places text on the page in millimetres. Print turns the printer-style properties into a device
 * font and a pixel position, draws the text, then advances the position along the line or down to
 * the next line.
 */
#include "device/text_printer.h"

#include <cmath>

namespace morvo::device {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kAscentOfCell = 0.8;  // the baseline stands this far down the font's cell

}  // namespace

void TextPrinter::Print(std::string_view text, bool endLine)
{
    DeviceContext& dc = output_.context();
    const DeviceCaps caps = dc.caps();
    const double pixelsPerMmX = caps.logPixelsX / kMmPerInch, pixelsPerMmY = caps.logPixelsY / kMmPerInch;
    FontSpec font;
    // The height is negative. For example, 10 points at 600 pixels per inch gives 83.33, which
    // rounds to -83.
    font.height = -static_cast<int>(std::lround(FontSize * caps.logPixelsY / kPointsPerInch));
    font.weight = FontBold ? 700 : 400;
    font.face = FontName;
    dc.selectFont(font);
    dc.setTextColour(ForeColor);
    dc.setTextAlign(TextAlign::Left);
    dc.setTransparentBackground();
    const Size extent = dc.textExtent(text);
    dc.moveTo({static_cast<int>(std::lround(CurrentX * pixelsPerMmX)),
               static_cast<int>(std::lround(CurrentY * pixelsPerMmY + kAscentOfCell * extent.cy))});
    dc.textOut(text);
    if (endLine) {
        CurrentX = 0;
        // The next line starts one cell height lower, converted back to millimetres.
        CurrentY += extent.cy / pixelsPerMmY;
    } else {
        CurrentX += extent.cx / pixelsPerMmX;
    }
}

bool TextPrinter::NewPage()
{
    CurrentX = CurrentY = 0;
    return output_.nextPage();
}

}  // namespace morvo::device
