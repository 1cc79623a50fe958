#pragma once

#include <string>
#include <string_view>

namespace morvo::device {

// The family that draws a face the documents name: "X CE" is "X"; Courier New, Times New Roman
// and Arial are drawn with their metric-compatible Liberation faces.
std::string resolvedFamily(std::string_view face);

// Text in the Symbol face stands for Greek letters: "a" is alpha, "W" is Omega.
bool isSymbolFace(std::string_view face);
std::u16string symbolToGreek(std::u16string_view text);

}  // namespace morvo::device
