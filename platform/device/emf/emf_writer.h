#pragma once

#include "device/device_context.h"
#include "device/text_run.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvo::device {

// Draws into an enhanced metafile in memory, made for a reference device (the fixed reference
// screen unless told otherwise). Text records carry their reference point and the advance of
// every character; the header's bounds and frame cover what was drawn.
class EmfWriter : public DeviceContext {
public:
    explicit EmfWriter(const TextMeasurer& measurer, DeviceCaps reference = referenceScreen());

    DeviceCaps caps() const override { return reference_; }
    void selectPen(const PenSpec& pen) override;
    void selectBrush(Brush brush) override;
    void selectFont(const FontSpec& font) override;
    void setTextColour(Colour colour) override;
    void setTextAlign(TextAlign align) override;
    void setTransparentBackground() override;
    void moveTo(Point point) override;
    Point currentPosition() const override { return position_; }
    void polyline(std::span<const Point> points) override;
    void rectangle(Rect box) override;
    void ellipse(Rect box) override;
    void textOut(std::string_view text) override;
    Size textExtent(std::string_view text) const override;
    int fitCount(std::string_view text, int maxExtent) const override;
    void stretchDib(Rect destination, const Dib& dib) override;

    // The complete metafile: header, the records drawn so far, end record.
    std::string bytes() const;

private:
    class Record;
    void add(const Record& record);
    void include(Rect box);
    std::uint32_t takeHandle();
    void replaceSelected(std::optional<std::uint32_t>& selected, std::uint32_t handle);

    const TextMeasurer& measurer_;
    DeviceCaps reference_;
    std::string records_;
    std::uint32_t recordCount_ = 0;
    std::vector<bool> handlesInUse_{true};  // slot 0 is the metafile itself
    std::optional<std::uint32_t> pen_;
    std::optional<std::uint32_t> font_;
    FontSpec fontSpec_;
    TextAlign align_ = TextAlign::Left;
    Point position_;
    std::optional<Rect> bounds_;
};

}  // namespace morvo::device
