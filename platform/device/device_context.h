#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morvo::device {

// Device units are pixels; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Colour value 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;

constexpr Colour packRgb(int blue, int green, int red)
{
    return static_cast<Colour>(blue) * 65536u + static_cast<Colour>(green) * 256u +
           static_cast<Colour>(red);
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct DeviceCaps {
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int sizeMmX = 0;        // printable width and height, mm
    int sizeMmY = 0;
    int pixelsX = 0;        // printable width and height, pixels
    int pixelsY = 0;
    int logPixelsX = 0;     // logical pixels per inch
    int logPixelsY = 0;
    int colours = -1;       // -1: true colour
    friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

// The fixed reference screen that metafiles are made for, whatever the machine.
constexpr DeviceCaps referenceScreen() { return {0, 0, 508, 286, 1920, 1080, 96, 96, -1}; }

// A solid pen; width 0 is the thinnest line the device draws.
struct PenSpec {
    int width = 0;
    Colour colour = 0;
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

enum class Brush { White, Hollow };

inline constexpr int kCharsetCentralEuropean = 238;
inline constexpr int kCharsetCyrillic = 204;
inline constexpr int kCharsetDefault = 1;

// A logical font. height < 0: character height in pixels; height > 0: cell height; width 0:
// the face's own proportions, otherwise the average character width in pixels. Escapement and
// orientation in tenths of degrees, counter-clockwise. face: as the document names it.
struct FontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = kCharsetDefault;
    std::string face;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Texts stand on their baseline at the reference point, which is the current position; after
// the text the current position moves past it (left), before it (right) or stays (centre).
enum class TextAlign { Left, Right, Centre };

// A device-independent bitmap: the information header with its colour table, and the pixel rows.
struct Dib {
    std::string info;
    std::string bits;
    int width = 0;
    int height = 0;   // as in the information header: positive for bottom-up rows
};

// The longest side of a picture the print utility reads, and of one the drawing backends average
// down.
inline constexpr int kLargestPictureSide = 16384;

// What the print utility draws with; one interface for printers, metafiles and tests.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual DeviceCaps caps() const = 0;

    virtual void selectPen(const PenSpec& pen) = 0;
    virtual void selectBrush(Brush brush) = 0;
    virtual void selectFont(const FontSpec& font) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void setTransparentBackground() = 0;

    virtual void moveTo(Point point) = 0;
    virtual Point currentPosition() const = 0;
    // An open line through the points; the current position does not move.
    virtual void polyline(std::span<const Point> points) = 0;
    virtual void rectangle(Rect box) = 0;
    virtual void ellipse(Rect box) = 0;
    // Draws the UTF-8 text at the current position and moves it as the alignment says.
    virtual void textOut(std::string_view text) = 0;
    // Extent of the text in the selected font: its advance and the font's cell height.
    virtual Size textExtent(std::string_view text) const = 0;
    // How many leading characters of the text fit into maxExtent pixels.
    virtual int fitCount(std::string_view text, int maxExtent) const = 0;
    virtual void stretchDib(Rect destination, const Dib& dib) = 0;
};

}  // namespace morvo::device
