#pragma once

#include "device/page_output.h"

#include <string>
#include <string_view>

namespace morvo::device {

// The printer as the design programs print on it directly: a current position in millimetres
// from the page's upper left corner, a font by name, size in points and weight, a text colour.
// A text is printed with its top at the current position; the position then moves past it, or
// to the start of the next line. The document of the output must have started.
class TextPrinter {
public:
    explicit TextPrinter(PageOutput& output) : output_(output) {}

    double CurrentX = 0, CurrentY = 0;
    std::string FontName = "Arial";
    double FontSize = 10;
    bool FontBold = false;
    Colour ForeColor = 0;

    void Print(std::string_view text, bool endLine = true);
    // Ends the page and starts the next at its top; false when the output has no next page.
    bool NewPage();

private:
    PageOutput& output_;
};

}  // namespace morvo::device
