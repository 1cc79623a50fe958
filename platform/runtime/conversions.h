#pragma once

#include "runtime/basic_types.h"

#include <optional>
#include <string_view>

namespace morvo {

// Reads a number as a person types it: optional blanks and sign, digits with "." or "," as the
// decimal separator, an optional exponent. Anything else is not a number.
std::optional<double> parseNumber(std::string_view text);

// Conversions to whole numbers round halves to even; out of range raises Overflow (6).
Integer toInteger(double value);
Long toLong(double value);
Single toSingle(double value);

// Text to a whole number; a text that is not a number raises TypeMismatch (13).
Integer textToInteger(std::string_view text);

// Int: the largest whole number not above the value. Fix: the whole part, toward zero.
double Int(double value);
double Fix(double value);

}  // namespace morvo
