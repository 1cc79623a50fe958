#pragma once

#include <cstdint>
#include <string>

namespace morvo::print::test {

// The bytes of a bitmap file: file header, an information header of headerSize bytes (40, or
// 108 for the longer form), the colour table of a palette picture, then the pixel rows.
inline std::string bitmapBytes(std::uint32_t headerSize = 40, int width = 2, int height = 2, int bits = 24)
{
    std::string out;
    const auto u16 = [&out](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const std::uint32_t colours = bits <= 8 ? 1u << bits : 0;
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
    const std::uint32_t pixels = 14 + headerSize + colours * 4;
    const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    out += "BM";
    u32(pixels + stride * rows);
    u32(0);
    u32(pixels);
    u32(headerSize);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(static_cast<std::uint32_t>(bits));
    u32(0);
    u32(stride * rows);
    u32(3780);
    u32(3780);
    u32(0);
    u32(0);
    out.resize(14 + headerSize, '\0');
    for (std::uint32_t i = 0; i < colours; ++i) u32(i * 0x010101u);
    out.append(stride * rows, '\x7F');
    return out;
}

}  // namespace morvo::print::test
