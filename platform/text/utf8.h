#pragma once

#include <string>
#include <string_view>

namespace morvo {

// UTF-8, the programs' text inside, and the UTF-16 of metafiles and Qt.

// Decodes the character at pos and moves pos past it; a malformed sequence gives U+FFFD and
// moves past its first byte only.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t codePoint);
// The first count characters of a UTF-8 text, cut at a character boundary.
std::string utf8Prefix(std::string_view utf8, std::size_t count);

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace morvo
