#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvo::print {

// Columns first..last (counted from 1) of a line, padded with blanks where the line is shorter.
std::string columns(std::string_view line, int first, int last);
bool isBlank(std::string_view field);
std::string withoutTrailingBlanks(std::string_view text);

// Decimal: optional sign, digits with or without a point, optional exponent; blanks anywhere
// are ignored and an all-blank field is 0. Anything else: nothing.
std::optional<double> readDecimal(std::string_view field);
// Whole number: optional sign and digits; blanks ignored, all blank is 0.
std::optional<long> readWhole(std::string_view field);
// The first number written freely in the field (leading blanks allowed); nothing for an
// all-blank field or one that does not start with a number.
std::optional<double> readFreeNumber(std::string_view field);
std::optional<long> readFreeWhole(std::string_view field);
// Up to 8 hexadecimal digits; blanks ignored, all blank is 0.
std::optional<std::uint32_t> readHex(std::string_view field);

}  // namespace morvo::print
