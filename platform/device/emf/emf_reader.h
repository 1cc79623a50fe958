#pragma once

#include "device/device_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvo::device {

// What the reader accepts of a coordinate or a size in pixels, of a font's height and width and of
// a text's length: far beyond any page the programs draw, and small enough that sums of a few of
// them and the widths of texts stay inside int. A font's angles (tenths of a degree) stay within
// a full turn either way.
inline constexpr int kFarthestCoordinate = 1 << 26;
inline constexpr int kLargestFontSize = 1 << 14;
inline constexpr std::uint32_t kLongestText = 4096;
inline constexpr int kFullTurn = 3600;

struct EmfHeader {
    Rect bounds;
    Rect frame;
    std::uint32_t bytes = 0;
    std::uint32_t records = 0;
    std::uint16_t handles = 0;
    Size devicePixels;
    Size deviceMillimetres;
};

namespace emf {

struct MoveTo { Point point; };
struct Polyline { Rect bounds; std::vector<Point> points; };
struct Rectangle { Rect box; };
struct Ellipse { Rect box; };
struct CreatePen { std::uint32_t handle; PenSpec pen; };
struct CreateFont { std::uint32_t handle; FontSpec font; };
struct SelectObject { std::uint32_t handle; };
struct DeleteObject { std::uint32_t handle; };
struct SetTextColour { Colour colour; };
struct SetTextAlign { std::uint32_t mode; };
struct SetBkMode { std::uint32_t mode; };
struct TextOut { Rect bounds; Point reference; std::u16string text; std::vector<int> advances; };
struct StretchDib { Rect destination; Dib dib; };
struct EndOfFile {};
struct Other { std::uint32_t type; };

using Record = std::variant<MoveTo, Polyline, Rectangle, Ellipse, CreatePen, CreateFont, SelectObject,
                            DeleteObject, SetTextColour, SetTextAlign, SetBkMode, TextOut, StretchDib,
                            EndOfFile, Other>;

}  // namespace emf

struct EmfDocument {
    EmfHeader header;
    std::vector<std::uint32_t> recordTypes;  // every record, the header included
    std::vector<emf::Record> records;        // every record after the header
};

// Reads an enhanced metafile; nothing, with the reason in error, when it is not one, is damaged
// or holds a coordinate, size, font or text beyond the bounds above.
std::optional<EmfDocument> readEmf(std::string_view bytes, std::string* error = nullptr);

// Draws the metafile's records onto the device context, pixel for pixel.
void replayEmf(const EmfDocument& document, DeviceContext& context);

}  // namespace morvo::device
