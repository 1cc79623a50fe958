#pragma once

namespace morvo {

// The main design program's title on its message boxes, and on those that stop on an error.
inline constexpr const char* kProgramTitle = "Morvo 2005 Pr";
inline constexpr const char* kProgramErrorTitle = "Morvo 2005 Pr - Błąd";

// The answer to a typed text that is not a number.
inline constexpr const char* kNotANumber = "Podany ciąg znaków nie tworzy liczby";

}  // namespace morvo
