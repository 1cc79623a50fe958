/*
 * Parses fields cut from fixed columns of command lines. readDecimal, readWhole and readHex strip
 * every blank and read the whole field. readFreeNumber and readFreeWhole read only the first
 * token, ending at a blank, comma or slash. Decimal parsing goes through parseToken and whole
 * numbers through wholeOf. Both use from_chars and reject any leftover character, so a malformed
 * field yields nullopt rather than a partial value.
 */
#include "print/field_readers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvo::print {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutBlanks(std::string_view field)
{
    std::string out;
    for (char c : field)
        if (c != ' ') out += c;
    return out;
}

// The number a whole token spells: sign, digits with an optional point, optional exponent
// (E or D). Converted with from_chars, so no locale takes part.
std::optional<double> parseToken(std::string_view token)
{
    std::string normal;
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) normal += token[i++];
    std::size_t digits = 0;
    while (i < token.size() && isDigit(token[i])) normal += token[i++], ++digits;
    if (i < token.size() && token[i] == '.') {
        normal += token[i++];
        while (i < token.size() && isDigit(token[i])) normal += token[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < token.size() && std::string_view("eEdD").find(token[i]) != std::string_view::npos) {
        normal += 'e';
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) normal += token[i++];
        const std::size_t start = i;
        while (i < token.size() && isDigit(token[i])) normal += token[i++];
        if (i == start) return std::nullopt;
    }
    if (i != token.size()) return std::nullopt;
    const char* begin = normal.data() + (normal[0] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(begin, normal.data() + normal.size(), value);
    // Values that do not fit a double, or are not finite, are rejected rather than saturated.
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Example: "  12,5" gives "12". An all-blank field gives an empty view.
std::string_view firstToken(std::string_view field)
{
    const std::size_t start = field.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const std::size_t end = field.find_first_of(" ,/", start);
    return field.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// A lone sign or any non-digit yields nullopt, as does a value beyond the range of long
// (from_chars reports it).
std::optional<long> wholeOf(std::string_view token)
{
    std::size_t i = token.empty() || (token[0] != '+' && token[0] != '-') ? 0 : 1;
    if (i == token.size() || !std::all_of(token.begin() + static_cast<long>(i), token.end(), isDigit))
        return std::nullopt;
    long value = 0;
    const auto result = std::from_chars(token.data() + i, token.data() + token.size(), value);
    if (result.ec != std::errc()) return std::nullopt;
    return token[0] == '-' ? -value : value;
}

}  // namespace

std::string columns(std::string_view line, int first, int last)
{
    std::string out;
    for (int column = first; column <= last; ++column) {
        // Columns past the line's end read as blanks, so a short line still gives a field of full
        // width.
        const auto at = static_cast<std::size_t>(column - 1);
        out += at < line.size() ? line[at] : ' ';
    }
    return out;
}

bool isBlank(std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; }

std::string withoutTrailingBlanks(std::string_view text)
{
    // For an all-blank text, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::optional<double> readDecimal(std::string_view field)
{
    const std::string packed = withoutBlanks(field);
    if (packed.empty()) return 0.0;
    return parseToken(packed);
}

std::optional<long> readWhole(std::string_view field)
{
    const std::string packed = withoutBlanks(field);
    if (packed.empty()) return 0;
    return wholeOf(packed);
}

std::optional<double> readFreeNumber(std::string_view field)
{
    const std::string_view token = firstToken(field);
    if (token.empty()) return std::nullopt;
    return parseToken(token);
}

std::optional<long> readFreeWhole(std::string_view field)
{
    const std::string_view token = firstToken(field);
    if (token.empty()) return std::nullopt;
    return wholeOf(token);
}

std::optional<std::uint32_t> readHex(std::string_view field)
{
    const std::string packed = withoutBlanks(field);
    // More than 8 digits would overflow 32 bits, so such a field is refused before any digit is
    // read.
    if (packed.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : packed) {
        const int digit = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace morvo::print
