/*
 * Turns UTF-8 text and BMP files into pieces of RTF. rtfText passes each code point from
 * nextCodePoint to appendCodePoint, which picks an escape by the kind of character.
 * rtfBitmapPicture reads the file through readFileBytes, decodes it with bitmapPixels into RGB
 * rows from the top, sizes it in twips from the file's resolution and the box, pads it with white
 * rows when it must be taller, and embeds it as PNG in lines of hex digits.
 */
#include "wordproc/rtf.h"

#include "text/cp1250.h"
#include "text/text_file.h"
#include "text/utf8.h"
#include "wordproc/png.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace morvo {

namespace {

// Passed to readFileBytes as the largest file size to read.
constexpr std::uintmax_t kLargestPicture = 64u << 20;
constexpr std::size_t kFileHeaderSize = 14;
// Hex digits per output line, so 64 bytes of the picture each.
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
        // Other control characters become a hex byte escape, such as U+0001 as \'01.
        out += "\\'" + hexByte(static_cast<unsigned char>(cp));
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else {
        std::string utf8;
        appendUtf8(utf8, cp);
        const std::string byte = utf8ToCp1250(utf8);
        // The code treats a result of "?" as a character with no byte in code page 1250.
        if (byte != "?") {
            // The letter as Unicode, and for a reader that skips that, its code page byte.
            out += "\\u" + std::to_string(static_cast<std::int16_t>(cp)) + "\\'" +
                   hexByte(static_cast<unsigned char>(byte[0]));
        } else {
            // \u takes a signed 16-bit value; characters beyond it go as their UTF-16 pair.
            for (char16_t unit : toUtf16(utf8)) out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
        }
    }
}

std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Reading from the highest byte down shifts the earlier value up a byte each step: bytes 01 02
    // 00 00 give 0x0201.
    for (int i = 3; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t le16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) + 256 * static_cast<unsigned char>(bytes[at + 1]));
}

// The pixels of a BMP file as rows of red, green and blue bytes from the top, with the
// file's resolution.
struct BitmapPixels {
    std::int32_t width = 0, height = 0;
    std::uint32_t pixelsPerMetreX = 0, pixelsPerMetreY = 0;
    std::string rgb;
};

std::optional<BitmapPixels> bitmapPixels(const std::string& file)
{
    // A BMP needs the 14-byte file header and at least a 40-byte info header.
    if (file.size() < kFileHeaderSize + 40 || file.compare(0, 2, "BM") != 0) return std::nullopt;
    const std::uint32_t pixelOffset = le32(file, 10);
    const std::uint32_t infoSize = le32(file, kFileHeaderSize);
    // Checking infoSize against the remaining bytes keeps the palette offset computed later within
    // the file.
    if (infoSize < 40 || infoSize > file.size() - kFileHeaderSize) return std::nullopt;
    BitmapPixels bitmap;
    bitmap.width = static_cast<std::int32_t>(le32(file, 18));
    const auto signedHeight = static_cast<std::int32_t>(le32(file, 22));
    const std::uint16_t bitsPerPixel = le16(file, 28);
    const std::uint32_t compression = le32(file, 30);
    bitmap.pixelsPerMetreX = le32(file, 38);
    bitmap.pixelsPerMetreY = le32(file, 42);
    const std::uint32_t coloursUsed = le32(file, 46);
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
                            bitsPerPixel == 32;
    // Only uncompressed files of these depths are taken, at most 65536 pixels a side; a negative
    // height means the rows are stored top first.
    if (compression != 0 || !knownDepth || bitmap.width <= 0 || bitmap.width > 1 << 16 || signedHeight == 0 ||
        std::abs(static_cast<long long>(signedHeight)) > 1 << 16)
        return std::nullopt;
    bitmap.height = static_cast<std::int32_t>(std::abs(static_cast<long long>(signedHeight)));
    // Palette pictures use coloursUsed entries, or 2^bits when it is zero; deeper pictures have no
    // palette.
    const std::uint64_t colours = bitsPerPixel <= 8 ? (coloursUsed ? coloursUsed : 1u << bitsPerPixel) : 0;
    // Each stored row is padded to a multiple of four bytes: 3 pixels at 24 bits take 9 bytes,
    // padded to 12.
    const std::uint64_t rowSize = (static_cast<std::uint64_t>(bitmap.width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t pixelBytes = rowSize * static_cast<std::uint64_t>(bitmap.height);
    const std::uint64_t palette = kFileHeaderSize + infoSize;
    // The palette and every pixel row must lie inside the file, and the pixels must start after
    // the palette, before any pixel is read.
    if (palette + colours * 4 > file.size() || pixelOffset < palette + colours * 4 ||
        pixelOffset + pixelBytes > file.size())
        return std::nullopt;
    bitmap.rgb.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 3);
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        // A positive height stores rows bottom-up, so output row 0 reads the last stored row.
        const std::int32_t stored = signedHeight > 0 ? bitmap.height - 1 - y : y;
        const std::size_t row = pixelOffset + static_cast<std::size_t>(stored) * rowSize;
        for (std::int32_t x = 0; x < bitmap.width; ++x) {
            std::size_t at = 0;  // of the pixel's blue, green and red bytes
            if (bitsPerPixel >= 24) {
                at = row + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel;
                const auto byte = static_cast<unsigned char>(file[row + bit / 8]);
                // Pixels below 8 bits are packed from the high bit: at 4 bits, pixel 1 is the low
                // nibble of its byte, shifted by 8 - 4 - 4 = 0.
                const unsigned index = (byte >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
                // An index past the palette rejects the whole file.
                if (index >= colours) return std::nullopt;
                at = palette + index * 4;
            }
            // BMP stores blue, green, red, in 24- and 32-bit pixels and in palette entries alike;
            // taking them in reverse gives red, green, blue.
            bitmap.rgb += {file[at + 2], file[at + 1], file[at]};
        }
    }
    return bitmap;
}

double twips(std::int32_t pixels, std::uint32_t pixelsPerMetre)
{
    // 2835 pixels per metre is about 72 per inch, so 72 pixels give about 1440 twips; a resolution
    // of zero falls back to 96 per inch.
    const double perInch = pixelsPerMetre ? pixelsPerMetre * kMetresPerInch : kDefaultPixelsPerInch;
    return pixels * kTwipsPerInch / perInch;
}

std::string hexLines(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2 + bytes.size() / 32);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR LF after every 64 bytes, that is 128 hex digits.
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
                                           int boxHeightTwips, long heightTwips)
{
    // When the read fails the variant holds no string, and the picture is absent.
    const auto bytes = readFileBytes(bmpFile, kLargestPicture);
    const auto* file = std::get_if<std::string>(&bytes);
    auto bitmap = file ? bitmapPixels(*file) : std::nullopt;
    if (!bitmap) return std::nullopt;
    double width = twips(bitmap->width, bitmap->pixelsPerMetreX);
    double tall = twips(bitmap->height, bitmap->pixelsPerMetreY);
    if (boxWidthTwips > 0 && boxHeightTwips > 0) {
        // The smaller ratio fits both sides into the box, enlarging a small picture as well as
        // shrinking a large one.
        const double scale = std::min(boxWidthTwips / width, boxHeightTwips / tall);
        width *= scale;
        tall *= scale;
    }
    RtfPicture picture{{}, std::lround(width), std::lround(tall)};
    // The pixel height grows in the same proportion as the twips: a 100-pixel picture 1000 twips
    // high, asked to be 1500, gets 100 * 500 / 1000 = 50 white rows, at most 65536.
    if (heightTwips > picture.height) {
        const auto rows = static_cast<std::int32_t>(
            std::min(std::lround(bitmap->height * (heightTwips - tall) / tall), 1L << 16));
        // Inserting at the start puts the white rows above the picture, since rgb runs from the
        // top.
        bitmap->rgb.insert(0, static_cast<std::size_t>(rows) * static_cast<std::size_t>(bitmap->width) * 3, '\xff');
        bitmap->height += rows;
        picture.height = heightTwips;
    }
    // \picw and \pich give the size in pixels, \picwgoal and \pichgoal the size shown, in twips.
    picture.group = "{\\pict\\pngblip\\picw" + std::to_string(bitmap->width) + "\\pich" +
                    std::to_string(bitmap->height) + "\\picwgoal" + std::to_string(picture.width) + "\\pichgoal" +
                    std::to_string(picture.height) + "\r\n" +
                    hexLines(encodePng(bitmap->width, bitmap->height, bitmap->rgb)) + "}";
    return picture;
}

}  // namespace morvo
