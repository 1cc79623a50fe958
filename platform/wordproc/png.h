#pragma once

#include <cstdint>
#include <string>

namespace morvo {

// The bytes of a PNG file of the picture: 8-bit true colour, rows of red, green and blue bytes
// from the top, compressed.
std::string encodePng(std::int32_t width, std::int32_t height, const std::string& rgb);

}  // namespace morvo
