#pragma once

#include "device/device_context.h"
#include "text/utf8.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvo::device {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int cellHeight() const { return ascent + descent; }
};

// Font measures for the devices that do not measure themselves (metafiles, tests).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual FontMetrics metrics(const FontSpec& font) const = 0;
    // Whole-pixel advance of each UTF-16 unit of the text.
    virtual std::vector<int> advances(const FontSpec& font, std::u16string_view text) const = 0;
};

// A text prepared for output: its UTF-16 units with their advances.
struct TextRun {
    std::u16string text;
    std::vector<int> advances;
    int width = 0;
    FontMetrics metrics;
};

TextRun measureText(const TextMeasurer& measurer, const FontSpec& font, std::string_view utf8);

// Leading UTF-16 units of the run that fit into maxExtent pixels.
int fitCount(const TextRun& run, int maxExtent);

// Where a text of the given width drawn along the escapement starts, relative to its reference
// point, and where the current position goes after it.
Point textStart(Point reference, TextAlign align, int width, int escapement);
Point positionAfterText(Point reference, TextAlign align, int width, int escapement);

}  // namespace morvo::device
