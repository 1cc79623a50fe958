#pragma once

namespace morvo {

// The answer to a typed text that is not a number.
inline constexpr const char* kNotANumber = "Podany ciąg znaków nie tworzy liczby";

}  // namespace morvo
