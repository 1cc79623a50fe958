#pragma once

#include "format/format_locale.h"

namespace morvo::test {

// Sets the locale's separators for one test and puts the previous ones back.
class FormatLocaleGuard {
public:
    explicit FormatLocaleGuard(const FormatLocale& locale) : previous_(formatLocale())
    {
        setFormatLocale(locale);
    }
    ~FormatLocaleGuard() { setFormatLocale(previous_); }

private:
    FormatLocale previous_;
};

inline FormatLocale pointLocale() { return {".", "/", ":"}; }
inline FormatLocale commaLocale() { return {",", ".", ":"}; }

}  // namespace morvo::test
