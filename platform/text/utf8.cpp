/*
 * Converts between UTF-8, code points and UTF-16. nextCodePoint reads one character at a time and
 * drives toUtf16, while appendUtf8 writes a code point back as bytes and serves toUtf8. utf8Prefix
 * walks the bytes by itself and counts one character for each byte that is not a continuation byte
 * (10xxxxxx).
 */
#include "text/utf8.h"

#include <cstdint>

namespace morvo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    // pos must be below text.size(), which the callers' loops keep; a byte below 0x80 is ASCII and
    // is its own code point.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    // The lead byte's high bits give the count of continuation bytes and its low bits the top of
    // the value: 0xC3 is 110 00011, so one more byte follows and cp starts at 3.
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
    else return kReplacement;
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<std::uint8_t>(text[pos]) & 0xC0) != 0x80) {
            // Stepping back to just past the lead lets the next call read the byte that broke the
            // sequence.
            pos = start + 1;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (static_cast<std::uint8_t>(text[pos++]) & 0x3F);
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t cp)
{
    // The range of cp picks the byte count: U+00E9 is below 0x800, so it becomes 0xC3 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, i);
        // Code points from 0x10000 split into a high and a low surrogate: U+1F600 less 0x10000 is
        // 0xF600, giving 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // A high surrogate with a unit after it takes that unit into one code point; a high
        // surrogate at the very end goes to appendUtf8 as it is.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        appendUtf8(out, code);
    }
    return out;
}

std::string utf8Prefix(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < utf8.size() && characters < count; ++characters) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace morvo
