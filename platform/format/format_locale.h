#pragma once

#include <string>

namespace morvo {

// The separators the user's locale asks for in numbers, dates and times shown to the user.
struct FormatLocale {
    std::string decimalSeparator = ".";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
};

// Read once from the environment's LC_NUMERIC and LC_TIME; tests replace it.
const FormatLocale& formatLocale();
void setFormatLocale(const FormatLocale& locale);

}  // namespace morvo
