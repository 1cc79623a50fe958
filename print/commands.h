#pragma once

#include "device/device_context.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morvo::print {

// Command numbers of the page-description language.
enum CommandNumber : int {
    WYD_MOVE_DRAW = 1,
    WYD_POLYLINE = 2,
    WYD_TEXT = 3,
    WYD_ELLIPSE = 4,
    WYD_BITMAP = 5,
    WYD_RECTANGLE = 6,
    WYD_TEXT_ALIGN = 7,
    WYD_CHARSET = 8,
    WYD_BOTTOM_RESERVE = 9,
    WYD_NEW_PAGE = 10,
    WYD_PEN_COLOURS = 11,
    WYD_FONT_TABLE = 12,
    WYD_PAGE_NUMBER_TEXT = 13,
    WYD_EDGE_MOVE_DRAW = 14,
    WYD_NEED_SPACE = 15,
    WYD_KEEP_BEGIN = 16,
    WYD_KEEP_END = 17,
};

inline constexpr std::size_t kMaxPens = 8;
inline constexpr std::size_t kMaxFontTableEntries = 10;

// A position field in millimetres and what it counts from.
struct Coordinate {
    enum class Base {
        Margin,    // from the left or top margin (a document coordinate in the main file)
        Current,   // blank field: the current position
        Relative,  // "@": offset from the current position
        FarEdge,   // "$": offset from the right or bottom edge of the usable area
    };
    Base base = Base::Margin;
    double mm = 0;
    friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

struct PointMm {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointMm&, const PointMm&) = default;
};

// Fields that keep the previous value when they are nothing (blank, or unreadable where the
// language says so).
struct MoveDraw {
    bool edge = false;                 // WYD_EDGE_MOVE_DRAW
    Coordinate x, y;                   // Margin or FarEdge
    std::optional<long> drawFlag;
    std::optional<long> pen;
    friend bool operator==(const MoveDraw&, const MoveDraw&) = default;
};

struct Polyline {
    long count = 0;                    // as written
    std::optional<long> pen;
    std::vector<PointMm> points;
    bool drawable = false;             // every point line was there and readable
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

struct FaceChoice {
    enum class Kind { Keep, TableEntry, Name };
    Kind kind = Kind::Keep;
    int entry = 0;                     // TableEntry: 1..9
    std::string name;                  // Name: UTF-8, trailing blanks removed
    friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

struct TextFont {
    std::string columns23to50;         // compared with the last text's to reuse its font
    bool blank23to51 = true;           // keep the font in use
    std::optional<double> hx, hy, cosa, sina;
    bool italic = false, underline = false, strikeOut = false;
    std::optional<long> weight;
    FaceChoice face;
    friend bool operator==(const TextFont&, const TextFont&) = default;
};

struct Text {
    bool pageNumber = false;           // WYD_PAGE_NUMBER_TEXT
    bool atPreviousPoint = false;      // columns 3-20 blank
    Coordinate x, y;
    std::optional<long> pen;
    TextFont font;
    std::string text;                  // UTF-8; an empty line is one blank
    friend bool operator==(const Text&, const Text&) = default;
};

struct Shape {
    bool ellipse = false;              // WYD_ELLIPSE, else WYD_RECTANGLE
    std::optional<double> x, y;        // centre; nothing: unreadable, keep the previous value
    std::optional<long> pen;
    std::optional<double> a, b;
    std::optional<long> fill;
    friend bool operator==(const Shape&, const Shape&) = default;
};

struct Bitmap {
    std::optional<double> x, y, width, height;
    std::string path;                  // UTF-8, whole, trailing blanks removed
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

struct TextAlignment { long value = 0; friend bool operator==(const TextAlignment&, const TextAlignment&) = default; };
struct Charset { long value = 0; friend bool operator==(const Charset&, const Charset&) = default; };
struct BottomReserve { double mm = 0; friend bool operator==(const BottomReserve&, const BottomReserve&) = default; };
struct NewPage { friend bool operator==(const NewPage&, const NewPage&) = default; };

struct PenColours {
    long count = 0;                        // as written
    std::vector<device::Colour> colours;   // at most kMaxPens
    bool complete = false;                 // every colour line was there and readable
    friend bool operator==(const PenColours&, const PenColours&) = default;
};

struct FontTable {
    long count = 0;                        // as written
    std::vector<std::string> faces;        // at most kMaxFontTableEntries, UTF-8
    bool complete = false;
    friend bool operator==(const FontTable&, const FontTable&) = default;
};

struct NeedSpace { double mm = 0; friend bool operator==(const NeedSpace&, const NeedSpace&) = default; };
struct KeepBegin { friend bool operator==(const KeepBegin&, const KeepBegin&) = default; };
struct KeepEnd { friend bool operator==(const KeepEnd&, const KeepEnd&) = default; };

// Lines that carry out nothing: a comment, a line without a valid command, a command with an
// unreadable field that stops it, or one whose data lines ran past the end of the input.
struct Skipped {
    std::string reason;
    friend bool operator==(const Skipped&, const Skipped&) = default;
};

using CommandBody = std::variant<Skipped, MoveDraw, Polyline, Text, Shape, Bitmap, TextAlignment, Charset,
                                 BottomReserve, NewPage, PenColours, FontTable, NeedSpace, KeepBegin, KeepEnd>;

struct Command {
    int number = 0;            // 0 for a comment or a line without a valid command number
    std::string line;          // the command line in the fixed-column form
    std::size_t lineCount = 1; // lines read: the command line and its data lines
    CommandBody body;
};

}  // namespace morvo::print
