#include "wordproc/rtf.h"

#include "text/cp1250.h"
#include "text/text_file.h"
#include "text/utf8.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace morvo {

namespace {

constexpr std::uintmax_t kLargestPicture = 64u << 20;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kHexPerLine = 128;
constexpr double kTwipsPerInch = 1440;
constexpr double kMetresPerInch = 0.0254;
constexpr double kDefaultPixelsPerInch = 96;

std::string hexByte(unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    return {digits[byte >> 4], digits[byte & 15]};
}

// The Latin letters by which the Symbol font draws the small Greek letters from U+03B1.
constexpr std::string_view kSymbolGreek = "abgdezhqiklmnxoprVstufcyw";

void appendCodePoint(std::string& out, char32_t cp, int symbolFont)
{
    if (symbolFont >= 0 && cp >= 0x3B1 && cp < 0x3B1 + kSymbolGreek.size()) {
        out += "{\\f" + std::to_string(symbolFont) + " \\u" + std::to_string(static_cast<int>(cp)) +
               kSymbolGreek[cp - 0x3B1] + "}";
    } else if (cp == U'\\' || cp == U'{' || cp == U'}') {
        out += '\\';
        out += static_cast<char>(cp);
    } else if (cp == U'\r' || cp == U'\n') {
        out += static_cast<char>(cp);  // readers ignore line ends in RTF text
    } else if (cp == U'\t') {
        out += "\\tab ";
    } else if (cp < 0x20 || cp == 0x7F) {
        out += "\\'" + hexByte(static_cast<unsigned char>(cp));
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else {
        std::string utf8;
        appendUtf8(utf8, cp);
        const std::string byte = utf8ToCp1250(utf8);
        if (byte != "?") {
            out += "\\'" + hexByte(static_cast<unsigned char>(byte[0]));
        } else {
            // \u takes a signed 16-bit value; characters beyond it go as their UTF-16 pair.
            for (char16_t unit : toUtf16(utf8)) out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
        }
    }
}

std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t le16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) + 256 * static_cast<unsigned char>(bytes[at + 1]));
}

// A packed device-independent bitmap (information header, colour table, pixel rows) from the
// bytes of a BMP file, with its size in pixels and its resolution.
struct PackedDib {
    std::string bytes;
    std::int32_t width = 0, height = 0;
    std::uint32_t pixelsPerMetreX = 0, pixelsPerMetreY = 0;
};

std::optional<PackedDib> packedDib(const std::string& file)
{
    if (file.size() < kFileHeaderSize + 40 || file.compare(0, 2, "BM") != 0) return std::nullopt;
    const std::uint32_t pixelOffset = le32(file, 10);
    const std::uint32_t infoSize = le32(file, kFileHeaderSize);
    if (infoSize < 40 || infoSize > file.size() - kFileHeaderSize) return std::nullopt;
    PackedDib dib;
    dib.width = static_cast<std::int32_t>(le32(file, 18));
    dib.height = static_cast<std::int32_t>(le32(file, 22));
    const std::uint16_t bitsPerPixel = le16(file, 28);
    const std::uint32_t compression = le32(file, 30);
    dib.pixelsPerMetreX = le32(file, 38);
    dib.pixelsPerMetreY = le32(file, 42);
    const std::uint32_t coloursUsed = le32(file, 46);
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
                            bitsPerPixel == 32;
    if (compression != 0 || !knownDepth || dib.width <= 0 || dib.width > 1 << 16 || dib.height == 0 ||
        std::abs(static_cast<long long>(dib.height)) > 1 << 16)
        return std::nullopt;
    const std::uint64_t colours = bitsPerPixel <= 8 ? (coloursUsed ? coloursUsed : 1u << bitsPerPixel) : 0;
    const std::uint64_t rowSize = (static_cast<std::uint64_t>(dib.width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t pixelBytes = rowSize * static_cast<std::uint64_t>(std::abs(static_cast<long long>(dib.height)));
    const std::uint64_t headerEnd = kFileHeaderSize + infoSize + colours * 4;
    if (headerEnd > file.size() || pixelOffset < headerEnd || pixelOffset + pixelBytes > file.size())
        return std::nullopt;
    dib.bytes = file.substr(kFileHeaderSize, static_cast<std::size_t>(headerEnd - kFileHeaderSize)) +
                file.substr(pixelOffset, static_cast<std::size_t>(pixelBytes));
    return dib;
}

double twips(std::int32_t pixels, std::uint32_t pixelsPerMetre)
{
    const double perInch = pixelsPerMetre ? pixelsPerMetre * kMetresPerInch : kDefaultPixelsPerInch;
    return pixels * kTwipsPerInch / perInch;
}

std::string hexLines(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2 + bytes.size() / 32);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % (kHexPerLine / 2) == 0) out += "\r\n";
        out += hexByte(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

}  // namespace

std::string rtfText(std::string_view utf8, int symbolFont)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) appendCodePoint(out, nextCodePoint(utf8, pos), symbolFont);
    return out;
}

std::optional<RtfPicture> rtfBitmapPicture(const std::filesystem::path& bmpFile, int boxWidthTwips,
                                           int boxHeightTwips)
{
    const auto bytes = readFileBytes(bmpFile, kLargestPicture);
    const auto* file = std::get_if<std::string>(&bytes);
    const auto dib = file ? packedDib(*file) : std::nullopt;
    if (!dib) return std::nullopt;
    const std::int32_t height = static_cast<std::int32_t>(std::abs(static_cast<long long>(dib->height)));
    double width = twips(dib->width, dib->pixelsPerMetreX);
    double tall = twips(height, dib->pixelsPerMetreY);
    if (boxWidthTwips > 0 && boxHeightTwips > 0) {
        const double scale = std::min(boxWidthTwips / width, boxHeightTwips / tall);
        width *= scale;
        tall *= scale;
    }
    RtfPicture picture{{}, std::lround(width), std::lround(tall)};
    picture.group = "{\\pict\\dibitmap0\\picw" + std::to_string(dib->width) + "\\pich" + std::to_string(height) +
                    "\\picwgoal" + std::to_string(picture.width) + "\\pichgoal" + std::to_string(picture.height) +
                    "\r\n" + hexLines(dib->bytes) + "}";
    return picture;
}

}  // namespace morvo
