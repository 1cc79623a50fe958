#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace morvo {

// Number patterns: "0" a digit always written, "#" a digit written only when significant, the
// first "." the decimal separator of the locale, every other character a literal written where
// it stands. The value is rounded half away from zero to the decimals the pattern shows; integer
// digits beyond the pattern's are all written. A Single is taken from its 7 significant digits,
// a Double from 15. NaN and the infinities are written "NaN", "Inf" and "-Inf" in the place of
// the pattern's digits, between its leading and trailing literals.
std::string formatNumber(float value, std::string_view pattern);
std::string formatNumber(double value, std::string_view pattern);

// The shortest text of a value (7 significant digits for a Single, 15 for a Double), with the
// given decimal separator, as a value is shown without a pattern; "NaN", "Inf" or "-Inf" for
// a value that has no digits.
std::string numberText(float value, std::string_view decimalSeparator);
std::string numberText(double value, std::string_view decimalSeparator);
// The same with the user's decimal separator.
std::string numberText(float value);
std::string numberText(double value);

// The shortest text with "." as the decimal point that reads back as the same Single, without
// an exponent; "NaN", "Inf" or "-Inf" for a value that has no digits. For files the programs
// read again.
std::string exactText(float value);

// Date and time patterns: "dd" day, "mm" month (minutes right after "hh"), "yy" or "yyyy" year,
// "hh" hours 00..23, "/" and ":" the locale's date and time separators.
std::string formatDateTime(const std::tm& time, std::string_view pattern);

}  // namespace morvo
