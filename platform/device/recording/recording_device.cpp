/*
 * Stands in for a drawing device in tests. Each drawing call is stored as a Drawing that snapshots
 * the selected pen, brush, font, text colour and alignment. Text measuring goes through the given
 * TextMeasurer, and FixedPitchMeasurer supplies fixed proportions of the font height. textOut also
 * moves the current position by the measured width.
 */
#include "device/recording/recording_device.h"

#include <cstdlib>

namespace morvo::device {

namespace {

// A zero height is taken as 16 pixels, and a negative height counts by its magnitude.
int heightOf(const FontSpec& font) { return font.height == 0 ? 16 : std::abs(font.height); }

}  // namespace

FontMetrics FixedPitchMeasurer::metrics(const FontSpec& font) const
{
    const int height = heightOf(font);
    // For example, height 16 gives ascent 12 and descent 4. Descent is the remainder, so the two
    // always add up to the height.
    return {height * 4 / 5, height - height * 4 / 5};
}

std::vector<int> FixedPitchMeasurer::advances(const FontSpec& font, std::u16string_view text) const
{
    // For example, height 20 with no width gives an advance of 12 for each UTF-16 unit.
    const int advance = font.width > 0 ? font.width : heightOf(font) * 3 / 5;
    return std::vector<int>(text.size(), advance);
}

RecordingDevice::RecordingDevice(DeviceCaps caps, const TextMeasurer& measurer) : caps_(caps), measurer_(measurer) {}

Drawing RecordingDevice::drawing(Drawing::Kind kind) const
{
    Drawing d;
    d.kind = kind;
    d.pen = pen_;
    d.brush = brush_;
    d.font = font_;
    d.textColour = textColour_;
    d.align = align_;
    return d;
}

void RecordingDevice::polyline(std::span<const Point> points)
{
    Drawing d = drawing(Drawing::Kind::Polyline);
    d.points.assign(points.begin(), points.end());
    drawings_.push_back(d);
}

void RecordingDevice::rectangle(Rect box)
{
    Drawing d = drawing(Drawing::Kind::Rectangle);
    d.box = box;
    drawings_.push_back(d);
}

void RecordingDevice::ellipse(Rect box)
{
    Drawing d = drawing(Drawing::Kind::Ellipse);
    d.box = box;
    drawings_.push_back(d);
}

void RecordingDevice::textOut(std::string_view text)
{
    Drawing d = drawing(Drawing::Kind::Text);
    d.points = {position_};
    d.text = text;
    drawings_.push_back(d);
    // The text is recorded at the position before it, and the position then moves by the run's
    // width according to alignment and escapement.
    const TextRun run = measureText(measurer_, font_, text);
    position_ = positionAfterText(position_, align_, run.width, font_.escapement);
}

Size RecordingDevice::textExtent(std::string_view text) const
{
    const TextRun run = measureText(measurer_, font_, text);
    return {run.width, run.metrics.cellHeight()};
}

int RecordingDevice::fitCount(std::string_view text, int maxExtent) const
{
    return device::fitCount(measureText(measurer_, font_, text), maxExtent);
}

// Only the destination box is recorded; the bitmap's pixels are not kept.
void RecordingDevice::stretchDib(Rect destination, const Dib&)
{
    Drawing d = drawing(Drawing::Kind::Bitmap);
    d.box = destination;
    drawings_.push_back(d);
}

}  // namespace morvo::device
