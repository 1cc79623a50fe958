#pragma once

#include "canvas/drawing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// A picture in true colour, rows from the top.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;

    RgbImage() = default;
    RgbImage(int w, int h, Rgb background = {255, 255, 255});
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The bytes of a BMP file: the 14-byte file header, the 40-byte information header and
// 24 bits per pixel, rows from the bottom, each padded to 4 bytes.
std::string encodeBmp(const RgbImage& image);

// Writes the BMP file so that a failure leaves a previous file whole; throws FileWriteError.
void writeBmp(const std::filesystem::path& file, const RgbImage& image);

}  // namespace morvo
