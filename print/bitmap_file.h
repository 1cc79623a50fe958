#pragma once

#include "device/device_context.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace morvo::print {

inline constexpr int kMaxBitmapSide = device::kLargestPictureSide;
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
// The same checks on the bytes of a bitmap file.
std::variant<device::Dib, UnusableBitmap> readBitmap(std::string bytes);

inline constexpr std::size_t kBitmapCacheBytes = kMaxBitmapFileBytes;

// The bitmap files of one job, each read and checked once: the pictures used last are kept
// while together they fit in kBitmapCacheBytes (the last one always), and files that cannot be
// used are remembered.
class BitmapFiles {
public:
    using Read = std::variant<std::shared_ptr<const device::Dib>, UnusableBitmap>;
    Read read(const std::string& path);

private:
    struct Entry {
        std::string path;
        Read read;
        std::size_t bytes = 0;
    };
    std::vector<Entry> entries_;  // the least recently used first
    std::size_t bytes_ = 0;
};

}  // namespace morvo::print
