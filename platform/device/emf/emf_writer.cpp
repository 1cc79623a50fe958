/*
 * EmfWriter turns each drawing call into one enhanced-metafile record, built with Record and
 * passed to add. add pads any payload, counts bytes and records, and either keeps the record in
 * memory or streams it to the sink. Drawing calls also widen the bounds, and pens and fonts take
 * handles from one shared slot table. The header needs these totals, so header() is only right
 * once drawing is done; with a sink the caller writes it apart, while bytes() joins the header,
 * the records kept in memory and the end record.
 */
#include "device/emf/emf_writer.h"

#include "device/emf/emf_records.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace morvo::device {

using namespace emf;

// One record being assembled: type, size, then the little-endian fields.
class EmfWriter::Record {
public:
    explicit Record(std::uint32_t type) { u32(type); u32(0); }

    Record& u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Record& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Record& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
    Record& u8(std::uint8_t v)
    {
        bytes_ += static_cast<char>(v);
        return *this;
    }
    Record& rect(Rect r) { return i32(r.left).i32(r.top).i32(r.right).i32(r.bottom); }
    Record& raw(const std::string& bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    Record& utf16(std::u16string_view text)
    {
        for (char16_t c : text) u8(static_cast<std::uint8_t>(c & 0xFF)).u8(static_cast<std::uint8_t>(c >> 8));
        return *this;
    }
    Record& align4()
    {
        while (bytes_.size() % 4) bytes_ += '\0';
        return *this;
    }
    std::size_t size() const { return bytes_.size(); }

    // The record's bytes with its size, which counts a payload of the given size that follows.
    std::string finished(std::size_t payload = 0) &&
    {
        // n includes the payload that add sends after the record; the size is patched at offset 4,
        // and the && leaves the Record used up.
        const auto n = static_cast<std::uint32_t>(bytes_.size() + payload);
        for (int i = 0; i < 4; ++i) bytes_[4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

namespace {

// Applied to the bitmap info, so the bits that follow it start at a 4-byte offset.
std::string padded(std::string bytes)
{
    while (bytes.size() % 4) bytes += '\0';
    return bytes;
}

// Rotates the corners of the text's cell by the escapement, in tenths of a degree, on a y-down
// page. For width 100, ascent 10, descent 3 at (0, 0) and escapement 900, the corners go to (-10,
// 0), (-10, -100), (3, 0) and (3, -100), giving {-10, -100, 3, 0}.
Rect textBox(Point start, int width, FontMetrics metrics, int escapement)
{
    const double angle = escapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const double corners[4][2] = {{0, -double(metrics.ascent)}, {double(width), -double(metrics.ascent)},
                                  {0, double(metrics.descent)}, {double(width), double(metrics.descent)}};
    Rect box{start.x, start.y, start.x, start.y};
    for (const auto& [u, v] : corners) {
        const int x = start.x + static_cast<int>(std::lround(u * c + v * s));
        const int y = start.y + static_cast<int>(std::lround(-u * s + v * c));
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

Rect normalised(Rect r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

std::uint32_t textAlignMode(TextAlign align)
{
    switch (align) {
    case TextAlign::Right: return kTextAlignBaseline | kTextAlignRight;
    case TextAlign::Centre: return kTextAlignBaseline | kTextAlignCentre;
    case TextAlign::Left: break;
    }
    return kTextAlignBaseline;
}

}  // namespace

EmfWriter::EmfWriter(const TextMeasurer& measurer, DeviceCaps reference)
    : measurer_(measurer), reference_(reference)
{
}

EmfWriter::EmfWriter(const TextMeasurer& measurer, RecordSink sink, DeviceCaps reference)
    : measurer_(measurer), reference_(reference), sink_(std::move(sink))
{
}

void EmfWriter::add(Record record, std::string_view payload)
{
    // A payload of 10 bytes gets 2 bytes of padding.
    const std::size_t padding = (4 - payload.size() % 4) % 4;
    const std::uint64_t size = record.size() + payload.size() + padding;
    constexpr std::uint64_t kLargest = UINT32_MAX;  // the header counts the bytes in 32 bits
    constexpr std::uint64_t kEndRecordBytes = 20;
    // Once a record would push the file, with header and end record, past what 32 bits count, it
    // and every later record are dropped and complete_ stays false.
    if (!complete_ || kHeaderSize + recordBytes_ + size + kEndRecordBytes > kLargest) {
        complete_ = false;
        return;
    }
    const std::string bytes = std::move(record).finished(payload.size() + padding);
    const std::string_view pad("\0\0\0", padding);
    // With a sink the payload goes out as its own piece and is never copied into the record.
    if (sink_) {
        sink_(bytes);
        if (!payload.empty()) sink_(payload);
        if (padding) sink_(pad);
    } else {
        records_.append(bytes).append(payload).append(pad);
    }
    recordBytes_ += size;
    ++recordCount_;
}

void EmfWriter::include(Rect box)
{
    box = normalised(box);
    // The first box sets the bounds; until then the header writes an empty rectangle.
    if (!bounds_) {
        bounds_ = box;
        return;
    }
    bounds_ = Rect{std::min(bounds_->left, box.left), std::min(bounds_->top, box.top),
                   std::max(bounds_->right, box.right), std::max(bounds_->bottom, box.bottom)};
}

std::uint32_t EmfWriter::takeHandle()
{
    // Search starts at slot 1 and reuses the lowest free slot, else appends one: with slots {used,
    // used, free} the handle is 2; with all three used it is 3.
    auto free = std::find(handlesInUse_.begin() + 1, handlesInUse_.end(), false);
    const auto handle = static_cast<std::uint32_t>(free - handlesInUse_.begin());
    if (free == handlesInUse_.end()) handlesInUse_.push_back(true);
    else *free = true;
    return handle;
}

void EmfWriter::replaceSelected(std::optional<std::uint32_t>& selected, std::uint32_t handle)
{
    // The new object is selected before the old one is deleted, so a deleted object is never left
    // selected, and the freed slot serves the next takeHandle.
    add(Record(kSelectObject).u32(handle));
    if (selected) {
        add(Record(kDeleteObject).u32(*selected));
        handlesInUse_[*selected] = false;
    }
    selected = handle;
}

void EmfWriter::selectPen(const PenSpec& pen)
{
    const std::uint32_t handle = takeHandle();
    // After the handle: style 0, width, a zero second width, then the colour, at the offsets the
    // reader expects.
    add(Record(kCreatePen).u32(handle).u32(0).i32(pen.width).i32(0).u32(pen.colour));
    replaceSelected(pen_, handle);
}

void EmfWriter::selectBrush(Brush brush)
{
    add(Record(kSelectObject).u32(brush == Brush::White ? kStockWhiteBrush : kStockNullBrush));
}

void EmfWriter::selectFont(const FontSpec& font)
{
    const std::uint32_t handle = takeHandle();
    Record record(kExtCreateFontIndirectW);
    record.u32(handle)
        .i32(font.height)
        .i32(font.width)
        .i32(font.escapement)
        .i32(font.orientation)
        .i32(font.weight)
        .u8(font.italic)
        .u8(font.underline)
        .u8(font.strikeOut)
        .u8(static_cast<std::uint8_t>(font.charset))
        .u8(0).u8(0).u8(0).u8(0);
    // Keeps at most 31 units so the 32-unit face field always ends with a NUL.
    std::u16string face = toUtf16(font.face).substr(0, kFaceNameChars - 1);
    face.resize(kFaceNameChars, u'\0');
    record.utf16(face);
    add(std::move(record));
    replaceSelected(font_, handle);
    fontSpec_ = font;
}

void EmfWriter::setTextColour(Colour colour) { add(Record(kSetTextColor).u32(colour)); }

void EmfWriter::setTextAlign(TextAlign align)
{
    align_ = align;
    add(Record(kSetTextAlign).u32(textAlignMode(align)));
}

void EmfWriter::setTransparentBackground() { add(Record(kSetBkMode).u32(kBkModeTransparent)); }

void EmfWriter::moveTo(Point point)
{
    position_ = point;
    add(Record(kMoveToEx).i32(point.x).i32(point.y));
}

void EmfWriter::polyline(std::span<const Point> points)
{
    if (points.empty()) return;
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Point p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    include(box);
    Record record(kPolyline);
    record.rect(box).u32(static_cast<std::uint32_t>(points.size()));
    for (Point p : points) record.i32(p.x).i32(p.y);
    add(std::move(record));
}

void EmfWriter::rectangle(Rect box)
{
    include(box);
    add(Record(kRectangle).rect(box));
}

void EmfWriter::ellipse(Rect box)
{
    include(box);
    add(Record(kEllipse).rect(box));
}

void EmfWriter::textOut(std::string_view text)
{
    const TextRun run = measureText(measurer_, fontSpec_, text);
    const Point reference = position_;
    const Rect box = textBox(textStart(reference, align_, run.width, fontSpec_.escapement), run.width,
                             run.metrics, fontSpec_.escapement);
    // Empty text still writes its record but does not widen the bounds.
    if (!run.text.empty()) include(box);

    constexpr std::uint32_t fixedSize = 76;
    const auto chars = static_cast<std::uint32_t>(run.text.size());
    // The string is padded to 4 bytes: 3 characters take 6 bytes, stored as 8, so the advances
    // start at 76 + 8 = 84.
    const std::uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
    // Hundredths of a millimetre per reference pixel: 320 mm over 1280 pixels gives 25.
    const float scaleX = 100.0f * reference_.sizeMmX / reference_.pixelsX;
    const float scaleY = 100.0f * reference_.sizeMmY / reference_.pixelsY;
    Record record(kExtTextOutW);
    record.rect(box).u32(kGraphicsModeCompatible).f32(scaleX).f32(scaleY);
    record.i32(reference.x).i32(reference.y).u32(chars).u32(fixedSize).u32(0).rect(box).u32(fixedSize + stringBytes);
    record.utf16(run.text).align4();
    for (int advance : run.advances) record.i32(advance);
    add(std::move(record));
    // The record itself does not move the position, so the writer works out where the next text
    // starts.
    position_ = positionAfterText(reference, align_, run.width, fontSpec_.escapement);
}

Size EmfWriter::textExtent(std::string_view text) const
{
    const TextRun run = measureText(measurer_, fontSpec_, text);
    return {run.width, run.metrics.cellHeight()};
}

int EmfWriter::fitCount(std::string_view text, int maxExtent) const
{
    return device::fitCount(measureText(measurer_, fontSpec_, text), maxExtent);
}

void EmfWriter::stretchDib(Rect destination, const Dib& dib)
{
    include({destination.left, destination.top, destination.right - 1, destination.bottom - 1});
    constexpr std::uint32_t fixedSize = 80;
    const std::string info = padded(dib.info);
    Record record(kStretchDibits);
    // Bounds are inclusive, so a destination {0, 0, 10, 4} is recorded as {0, 0, 9, 3}; the source
    // height is written positive whatever the sign in the bitmap info.
    record.rect({destination.left, destination.top, destination.right - 1, destination.bottom - 1})
        .i32(destination.left)
        .i32(destination.top)
        .i32(0)
        .i32(0)
        .i32(dib.width)
        .i32(std::abs(dib.height))
        .u32(fixedSize)
        .u32(static_cast<std::uint32_t>(dib.info.size()))
        .u32(fixedSize + static_cast<std::uint32_t>(info.size()))
        .u32(static_cast<std::uint32_t>(dib.bits.size()))
        .u32(0)
        .u32(kSrcCopy)
        .i32(destination.right - destination.left)
        .i32(destination.bottom - destination.top);
    record.raw(info);
    // The bits go as a payload, so a large image is not copied into the record.
    add(std::move(record), dib.bits);
}

std::string EmfWriter::endRecord()
{
    Record end(kEof);
    // No palette entries, an offset of 16 and the record's own size, 20, which is the size add
    // reserves for it.
    end.u32(0).u32(16).u32(20);
    return std::move(end).finished();
}

std::string EmfWriter::bytes() const { return header() + records_ + endRecord(); }

std::string EmfWriter::header() const
{
    // With nothing drawn, both bounds and frame are the empty rectangle {0, 0, -1, -1}.
    const Rect bounds = bounds_.value_or(Rect{0, 0, -1, -1});
    const auto toFrame = [](int pixels, int mm, int devicePixels) {
        // With 320 mm over 1280 pixels, a right edge of 1279 plus 1 gives 32000 hundredths of a
        // millimetre.
        return static_cast<std::int32_t>(std::lround(100.0 * pixels * mm / devicePixels));
    };
    const Rect frame = bounds_ ? Rect{toFrame(bounds.left, reference_.sizeMmX, reference_.pixelsX),
                                      toFrame(bounds.top, reference_.sizeMmY, reference_.pixelsY),
                                      toFrame(bounds.right + 1, reference_.sizeMmX, reference_.pixelsX),
                                      toFrame(bounds.bottom + 1, reference_.sizeMmY, reference_.pixelsY)}
                               : Rect{0, 0, -1, -1};

    // The cast cannot lose bytes, since add refuses any record that would take this total past
    // UINT32_MAX.
    const auto total = static_cast<std::uint32_t>(kHeaderSize + recordBytes_ + endRecord().size());

    Record header(kHeader);
    // The record count adds the header and the end record to the records written.
    header.rect(bounds).rect(frame).u32(kSignature).u32(kVersion).u32(total).u32(recordCount_ + 2);
    header.u8(static_cast<std::uint8_t>(handlesInUse_.size() & 0xFF))
        .u8(static_cast<std::uint8_t>(handlesInUse_.size() >> 8))
        .u8(0).u8(0);
    header.u32(0).u32(0).u32(0);
    header.i32(reference_.pixelsX).i32(reference_.pixelsY).i32(reference_.sizeMmX).i32(reference_.sizeMmY);
    header.u32(0).u32(0).u32(0);
    header.i32(reference_.sizeMmX * 1000).i32(reference_.sizeMmY * 1000);
    return std::move(header).finished();
}

}  // namespace morvo::device
