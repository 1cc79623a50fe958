/*
 * Encodes an RgbImage as an uncompressed 24-bit BMP in memory, and writes it through
 * writeFileReplacing. The little-endian helpers put16 and put32 build both headers byte by byte.
 * The pixel rows follow, the image's last row first, each padded to a multiple of four bytes.
 */
#include "canvas/bitmap.h"

#include "text/text_file.h"

#include <cstdint>

namespace morvo {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch

void put16(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::uint32_t value)
{
    // Low byte first: 54 gives the bytes 54, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

}  // namespace

RgbImage::RgbImage(int w, int h, Rgb background)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, background)
{
}

std::string encodeBmp(const RgbImage& image)
{
    // Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes, padded to 16.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::string bytes = "BM";
    // File size field: the 54 header bytes plus the pixel bytes.
    put32(bytes, offset + pixelBytes);
    put32(bytes, 0);
    put32(bytes, offset);

    put32(bytes, kInfoHeaderSize);
    put32(bytes, static_cast<std::uint32_t>(image.width));
    put32(bytes, static_cast<std::uint32_t>(image.height));
    put16(bytes, 1);   // planes
    put16(bytes, 24);  // bits per pixel
    put32(bytes, 0);   // no compression
    put32(bytes, pixelBytes);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, 0);   // colours used
    put32(bytes, 0);   // important colours

    // A positive height in the header means bottom-up rows, so row height-1 is written first.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgb& pixel = image.at(x, y);
            bytes += static_cast<char>(pixel.blue);
            bytes += static_cast<char>(pixel.green);
            bytes += static_cast<char>(pixel.red);
        }
        // Fills the row up to rowSize with zero bytes; width 5 adds one.
        bytes.append(rowSize - (bytes.size() - rowStart), '\0');
    }
    return bytes;
}

void writeBmp(const std::filesystem::path& file, const RgbImage& image)
{
    writeFileReplacing(file, encodeBmp(image));
}

}  // namespace morvo
