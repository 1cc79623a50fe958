/*
 * Turns the bytes of an enhanced metafile into a header and a list of typed records, and draws
 * such records onto a device context. Fields reads little-endian values from one record and throws
 * Damaged on any read past the record's end or any value outside the reader's bounds. parse walks
 * the records by their sizes and hands each one after the header to decode. readEmf is the only
 * place that catches Damaged. Replay is a visitor that keeps the table of created pens and fonts
 * while the records are replayed in order.
 */
#include "device/emf/emf_reader.h"

#include "device/emf/emf_records.h"
#include "device/text_run.h"

#include <map>
#include <stdexcept>

namespace morvo::device {

using namespace emf;

namespace {

// readEmf catches only this type, so any other exception passes through to its caller.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian fields of one record, checked against its size.
class Fields {
public:
    // Offsets count from the record's start, where its type sits at 0 and its size at 4.
    explicit Fields(std::string_view record) : record_(record) {}

    std::uint32_t u32(std::size_t at) const
    {
        need(at + 4);
        std::uint32_t v = 0;
        // The length is checked before any byte is read; bytes 01 02 00 00 give 0x0201.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(record_[at + i]);
        return v;
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    // A signed field within [-largest, largest].
    int bounded(std::size_t at, int largest, const char* what) const
    {
        const std::int32_t v = i32(at);
        // With largest 3600, a field of -3600 passes and 3601 throws, naming what was read.
        if (v < -largest || v > largest) throw Damaged(std::string(what) + " out of range");
        return v;
    }
    int coordinate(std::size_t at) const { return bounded(at, kFarthestCoordinate, "coordinate"); }
    Point point(std::size_t at) const { return {coordinate(at), coordinate(at + 4)}; }
    std::uint8_t u8(std::size_t at) const
    {
        need(at + 1);
        return static_cast<std::uint8_t>(record_[at]);
    }
    Rect rect(std::size_t at) const { return {coordinate(at), coordinate(at + 4), coordinate(at + 8), coordinate(at + 12)}; }
    std::u16string utf16(std::size_t at, std::size_t chars) const
    {
        need(at + 2 * chars);
        std::u16string text;
        for (std::size_t i = 0; i < chars; ++i)
            text += static_cast<char16_t>(u8(at + 2 * i) | (u8(at + 2 * i + 1) << 8));
        return text;
    }
    std::string bytes(std::size_t at, std::size_t count) const
    {
        need(at + count);
        return std::string(record_.substr(at, count));
    }

private:
    void need(std::size_t end) const
    {
        if (end > record_.size()) throw Damaged("record too short for its fields");
    }
    std::string_view record_;
};

// The font record's layout: sizes and angles from 12, weight at 28, four flag and charset bytes at
// 32, then the face name of kFaceNameChars UTF-16 units at 40.
FontSpec readFont(const Fields& f)
{
    FontSpec font;
    font.height = f.bounded(12, kLargestFontSize, "font height");
    font.width = f.bounded(16, kLargestFontSize, "font width");
    font.escapement = f.bounded(20, kFullTurn, "font angle");
    font.orientation = f.bounded(24, kFullTurn, "font angle");
    font.weight = f.i32(28);
    font.italic = f.u8(32) != 0;
    font.underline = f.u8(33) != 0;
    font.strikeOut = f.u8(34) != 0;
    font.charset = f.u8(35);
    std::u16string face = f.utf16(40, kFaceNameChars);
    // Cuts the face at its first NUL; a name filling all 32 units with no NUL is kept whole.
    face.resize(face.find(u'\0') == std::u16string::npos ? face.size() : face.find(u'\0'));
    font.face = toUtf8(face);
    return font;
}

// Unknown types become Other, so they count in recordTypes but draw nothing.
emf::Record decode(std::uint32_t type, const Fields& f)
{
    switch (type) {
    case kMoveToEx: return MoveTo{f.point(8)};
    case kPolyline: {
        Polyline line{f.rect(8), {}};
        const std::size_t count = f.u32(24);
        // The count is not checked up front; points are read one by one, so a count beyond the
        // record throws at the first missing point.
        for (std::size_t i = 0; i < count; ++i) line.points.push_back(f.point(28 + 8 * i));
        return line;
    }
    case kRectangle: return Rectangle{f.rect(8)};
    case kEllipse: return Ellipse{f.rect(8)};
    case kCreatePen: return CreatePen{f.u32(8), PenSpec{f.coordinate(16), f.u32(24)}};
    case kExtCreateFontIndirectW: return CreateFont{f.u32(8), readFont(f)};
    case kSelectObject: return SelectObject{f.u32(8)};
    case kDeleteObject: return DeleteObject{f.u32(8)};
    case kSetTextColor: return SetTextColour{f.u32(8)};
    case kSetTextAlign: return SetTextAlign{f.u32(8)};
    case kSetBkMode: return SetBkMode{f.u32(8)};
    case kExtTextOutW: {
        // Bounds at 8, reference point at 36, character count at 44, and offsets from the record's
        // start to the string at 48 and to the advances at 72.
        TextOut text{f.rect(8), f.point(36), {}, {}};
        const std::uint32_t chars = f.u32(44);
        if (chars > kLongestText) throw Damaged("text length out of range");
        text.text = f.utf16(f.u32(48), chars);
        const std::size_t dx = f.u32(72);
        // An advances offset of zero means the record has none.
        for (std::size_t i = 0; dx != 0 && i < chars; ++i) text.advances.push_back(f.coordinate(dx + 4 * i));
        return text;
    }
    case kStretchDibits: {
        StretchDib dib;
        const Point at = f.point(24);
        const Point size = f.point(72);
        // Built from position and size: a 10 by 4 image at (5, 7) gives {5, 7, 15, 11}.
        dib.destination = {at.x, at.y, at.x + size.x, at.y + size.y};
        dib.dib.info = f.bytes(f.u32(48), f.u32(52));
        dib.dib.bits = f.bytes(f.u32(56), f.u32(60));
        dib.dib.width = f.coordinate(40);
        // The height comes from offset 8 of the bitmap info block, not from the record, and keeps
        // its sign.
        dib.dib.height = Fields(dib.dib.info).i32(8);
        return dib;
    }
    case kEof: return EndOfFile{};
    default: return Other{type};
    }
}

EmfHeader readHeader(const Fields& f)
{
    if (f.u32(0) != kHeader) throw Damaged("first record is not a header");
    if (f.u32(40) != kSignature) throw Damaged("no metafile signature");
    EmfHeader header;
    header.bounds = f.rect(8);
    header.frame = {f.i32(24), f.i32(28), f.i32(32), f.i32(36)};  // hundredths of a millimetre
    header.bytes = f.u32(48);
    header.records = f.u32(52);
    header.handles = static_cast<std::uint16_t>(f.u8(56) | (f.u8(57) << 8));
    header.devicePixels = {f.i32(72), f.i32(76)};
    header.deviceMillimetres = {f.i32(80), f.i32(84)};
    return header;
}

EmfDocument parse(std::string_view bytes)
{
    EmfDocument document;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Fewer than 8 bytes left cannot hold a type and a size, so a stray tail throws instead of
        // ending the loop.
        if (bytes.size() - at < 8) throw Damaged("truncated record");
        const Fields head(bytes.substr(at, 8));
        const std::uint32_t type = head.u32(0);
        const std::uint32_t size = head.u32(4);
        // A size equal to the bytes that remain is accepted.
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at) throw Damaged("bad record size");
        const Fields record(bytes.substr(at, size));
        document.recordTypes.push_back(type);
        // Only the record at offset 0 is read as the header, and readHeader rejects it unless its
        // type is kHeader; a header record found later goes to decode and becomes Other.
        if (at == 0) document.header = readHeader(record);
        else document.records.push_back(decode(type, record));
        at += size;
        // Reading stops at the first end record; bytes after it are never looked at.
        if (type == kEof) break;
    }
    // Empty input, or input that runs out before an end record, is rejected here.
    if (document.recordTypes.empty() || document.recordTypes.back() != kEof) throw Damaged("no end record");
    // The byte count must cover everything up to and including the end record, and the record
    // count includes both the header and the end record.
    if (document.header.bytes != at) throw Damaged("header byte count differs from the records");
    if (document.header.records != document.recordTypes.size())
        throw Damaged("header record count differs from the records");
    return document;
}

TextAlign alignOf(std::uint32_t mode)
{
    // Centre (6) contains the right bit (2), so it is tested first: 30 gives Centre, 26 gives
    // Right, 24 gives Left.
    if ((mode & kTextAlignCentre) == kTextAlignCentre) return TextAlign::Centre;
    if (mode & kTextAlignRight) return TextAlign::Right;
    return TextAlign::Left;
}

// Replays records onto a device context, keeping the metafile's object table.
class Replay {
public:
    explicit Replay(DeviceContext& context) : context_(context) {}

    void operator()(const MoveTo& r) { context_.moveTo(r.point); }
    void operator()(const Polyline& r) { context_.polyline(r.points); }
    void operator()(const Rectangle& r) { context_.rectangle(r.box); }
    void operator()(const Ellipse& r) { context_.ellipse(r.box); }
    void operator()(const CreatePen& r) { objects_[r.handle] = r.pen; }
    void operator()(const CreateFont& r) { objects_[r.handle] = r.font; }
    // Stock brushes are matched by handle before the table is searched; a handle found in neither
    // is ignored.
    void operator()(const SelectObject& r)
    {
        if (r.handle == kStockWhiteBrush) return context_.selectBrush(Brush::White);
        if (r.handle == kStockNullBrush) return context_.selectBrush(Brush::Hollow);
        const auto object = objects_.find(r.handle);
        if (object == objects_.end()) return;
        if (const auto* pen = std::get_if<PenSpec>(&object->second)) context_.selectPen(*pen);
        if (const auto* font = std::get_if<FontSpec>(&object->second)) context_.selectFont(*font);
    }
    // Only the table entry goes; whatever the context has selected stays selected.
    void operator()(const DeleteObject& r) { objects_.erase(r.handle); }
    void operator()(const SetTextColour& r) { context_.setTextColour(r.colour); }
    void operator()(const SetTextAlign& r) { context_.setTextAlign(alignOf(r.mode)); }
    void operator()(const SetBkMode&) { context_.setTransparentBackground(); }
    void operator()(const TextOut& r)
    {
        // A text record carries its own reference point, so it is drawn there and the position set
        // by earlier records is put back.
        const Point position = context_.currentPosition();
        context_.moveTo(r.reference);
        context_.textOut(toUtf8(r.text));
        context_.moveTo(position);
    }
    void operator()(const StretchDib& r) { context_.stretchDib(r.destination, r.dib); }
    void operator()(const EndOfFile&) {}
    void operator()(const Other&) {}

private:
    DeviceContext& context_;
    // Pens and fonts share one table keyed by handle, so a later create with the same handle
    // replaces the entry.
    std::map<std::uint32_t, std::variant<PenSpec, FontSpec>> objects_;
};

}  // namespace

std::optional<EmfDocument> readEmf(std::string_view bytes, std::string* error)
{
    try {
        return parse(bytes);
    } catch (const Damaged& damaged) {
        if (error) *error = damaged.what();
        return std::nullopt;
    }
}

void replayEmf(const EmfDocument& document, DeviceContext& context)
{
    Replay replay(context);
    // One Replay serves every record, so an object created earlier can be selected later.
    for (const auto& record : document.records) std::visit(replay, record);
}

}  // namespace morvo::device
