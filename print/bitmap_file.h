#pragma once

#include "device/device_context.h"

#include <filesystem>
#include <string>
#include <variant>

namespace morvo::print {

inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::uintmax_t kMaxBitmapFileBytes = 256u << 20;

// Why a bitmap file is not drawn.
struct UnusableBitmap {
    bool opened = false;  // false: the file cannot be opened or read
    std::string reason;
};

// Reads a Windows bitmap file and checks it before use: its size, the information header
// (40 bytes, or the 108- and 124-byte forms that extend it), planes, bit depth, compression,
// the colour table, and that the pixel rows lie inside the file. The picture comes back with
// a 40-byte information header.
std::variant<device::Dib, UnusableBitmap> readBitmapFile(const std::filesystem::path& file);

}  // namespace morvo::print
