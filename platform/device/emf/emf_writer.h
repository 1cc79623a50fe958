#pragma once

#include "device/device_context.h"
#include "device/text_run.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::device {

// Draws into an enhanced metafile, made for a reference device (the fixed reference screen unless
// told otherwise). Text records carry their reference point and the advance of every character;
// the header's bounds and frame cover what was drawn. The records are kept in memory, or handed
// to a sink as they are made, so that a page of any size streams to its file.
class EmfWriter : public DeviceContext {
public:
    using RecordSink = std::function<void(std::string_view bytes)>;

    explicit EmfWriter(const TextMeasurer& measurer, DeviceCaps reference = referenceScreen());
    EmfWriter(const TextMeasurer& measurer, RecordSink sink, DeviceCaps reference = referenceScreen());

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

    // The complete metafile: header, the records drawn so far, end record (records kept in memory).
    std::string bytes() const;
    // The header for the records made so far and the end record that closes them.
    std::string header() const;
    static std::string endRecord();
    // False when a record was dropped because the metafile would pass the format's 4 GiB.
    bool complete() const { return complete_; }

private:
    class Record;
    // The record, followed by a payload that is not copied into it.
    void add(Record record, std::string_view payload = {});
    void include(Rect box);
    std::uint32_t takeHandle();
    void replaceSelected(std::optional<std::uint32_t>& selected, std::uint32_t handle);

    const TextMeasurer& measurer_;
    DeviceCaps reference_;
    RecordSink sink_;
    std::string records_;
    std::uint64_t recordBytes_ = 0;
    std::uint32_t recordCount_ = 0;
    bool complete_ = true;
    std::vector<bool> handlesInUse_{true};  // slot 0 is the metafile itself
    std::optional<std::uint32_t> pen_;
    std::optional<std::uint32_t> font_;
    FontSpec fontSpec_;
    TextAlign align_ = TextAlign::Left;
    Point position_;
    std::optional<Rect> bounds_;
};

}  // namespace morvo::device
