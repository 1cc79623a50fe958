/*
 * Builds a PNG file in memory from 24-bit RGB rows. encodePng puts a filter byte of zero before
 * each row, deflates all rows through zlib, and wraps the header, the compressed data and the end
 * marker each in a chunk with its big-endian length and a CRC-32 of its type and data.
 */
#include "wordproc/png.h"

#include <zlib.h>

#include <stdexcept>

namespace morvo {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

std::string be32(std::uint32_t value)
{
    // Big-endian, as PNG stores every number: 0x0102 becomes 00 00 01 02.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Length, type, data and the CRC of type and data.
std::string chunk(const char* type, const std::string& data)
{
    // type is a four-letter C string, so adding data gives the type followed by the data.
    const std::string typed = type + data;
    const auto crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.data()),
                           static_cast<uInt>(typed.size()));
    return be32(static_cast<std::uint32_t>(data.size())) + typed + be32(static_cast<std::uint32_t>(crc));
}

std::string deflated(const std::string& bytes)
{
    // compressBound gives the most deflate can need; compress2 then lowers size to the real
    // length, which resize keeps.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    out.resize(size);
    return out;
}

}  // namespace

std::string encodePng(std::int32_t width, std::int32_t height, const std::string& rgb)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::string rows;
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        // rgb must hold width * 3 * height bytes, row after row from the top.
        rows.append(rgb, static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    const std::string header = be32(static_cast<std::uint32_t>(width)) + be32(static_cast<std::uint32_t>(height)) +
                               std::string{8, 2, 0, 0, 0};  // 8 bits, true colour, deflate, no filter, no interlace
    return std::string(kSignature, 8) + chunk("IHDR", header) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

}  // namespace morvo
