/*
 * Measures UTF-8 text as UTF-16 units through a TextMeasurer. It also works out where aligned,
 * possibly rotated text starts and where the current position goes after it.
 */
#include "device/text_run.h"

#include <cmath>
#include <numbers>

namespace morvo::device {

namespace {

Point along(Point from, double distance, int escapement)
{
    // Escapement is in tenths of a degree, and y is subtracted because device y grows downward.
    // For example, escapement 900 moves a distance of 10 straight up by 10 pixels.
    const double angle = escapement / 10.0 * std::numbers::pi / 180.0;
    return {from.x + static_cast<int>(std::lround(distance * std::cos(angle))),
            from.y - static_cast<int>(std::lround(distance * std::sin(angle)))};
}

}  // namespace


TextRun measureText(const TextMeasurer& measurer, const FontSpec& font, std::string_view utf8)
{
    TextRun run;
    run.text = toUtf16(utf8);
    run.advances = measurer.advances(font, run.text);
    for (int advance : run.advances) run.width += advance;
    run.metrics = measurer.metrics(font);
    return run;
}

int fitCount(const TextRun& run, int maxExtent)
{
    int used = 0;
    int count = 0;
    for (int advance : run.advances) {
        // Counting stops at the first unit that would overflow, so a narrower unit after it is
        // never counted.
        if (used + advance > maxExtent) break;
        used += advance;
        ++count;
    }
    return count;
}

Point textStart(Point reference, TextAlign align, int width, int escapement)
{
    switch (align) {
    case TextAlign::Left: return reference;
    case TextAlign::Right: return along(reference, -width, escapement);
    // Centred text starts half its width back along its direction, and right-aligned text starts
    // its whole width back.
    case TextAlign::Centre: return along(reference, -width / 2.0, escapement);
    }
    return reference;
}

Point positionAfterText(Point reference, TextAlign align, int width, int escapement)
{
    switch (align) {
    case TextAlign::Left: return along(reference, width, escapement);
    case TextAlign::Right: return along(reference, -width, escapement);
    // Centred output leaves the position unchanged, while right-aligned output moves it to the
    // start of the text just drawn.
    case TextAlign::Centre: return reference;
    }
    return reference;
}

}  // namespace morvo::device
