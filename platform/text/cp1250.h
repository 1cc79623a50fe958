#pragma once

#include <string>
#include <string_view>

namespace morvo {

// Code page 1250 at the file boundary, UTF-8 inside the programs.
// A character without a code page 1250 byte is written as "?".
std::string utf8ToCp1250(std::string_view utf8);
std::string cp1250ToUtf8(std::string_view bytes);

}  // namespace morvo
