/*
 * Reads the decimal, date and time separators from the environment's LC_NUMERIC and LC_TIME
 * locales on first use and caches them in a function-local optional. setFormatLocale overwrites
 * that cache, so a locale set before the first formatLocale call means the environment is never
 * read.
 */
#include "format/format_locale.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace morvo {

namespace {

// The first character of a strftime format that is neither a conversion nor a blank.
std::string separatorIn(const char* format, const std::string& fallback)
{
    for (const char* p = format; p && *p; ++p) {
        if (*p == '%') {
            // A lone '%' at the end stops the scan instead of stepping past the terminator, and
            // the fallback is returned.
            if (p[1] == '\0') break;
            ++p;
            continue;
        }
        // Example: "%m/%d/%y" skips "%m" and yields "/"; a format made only of conversions and
        // blanks keeps the fallback.
        if (*p != ' ') return std::string(1, *p);
    }
    return fallback;
}

FormatLocale readEnvironmentLocale()
{
    FormatLocale result;
    locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric) {
        result.decimalSeparator = ::nl_langinfo_l(RADIXCHAR, numeric);
        ::freelocale(numeric);
    }
    locale_t time = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (time) {
        result.dateSeparator = separatorIn(::nl_langinfo_l(D_FMT, time), result.dateSeparator);
        result.timeSeparator = separatorIn(::nl_langinfo_l(T_FMT, time), result.timeSeparator);
        ::freelocale(time);
    }
    if (result.decimalSeparator.empty()) result.decimalSeparator = ".";
    return result;
}

std::optional<FormatLocale>& current()
{
    static std::optional<FormatLocale> locale;
    return locale;
}

}  // namespace

const FormatLocale& formatLocale()
{
    auto& locale = current();
    if (!locale) locale = readEnvironmentLocale();
    return *locale;
}

void setFormatLocale(const FormatLocale& locale) { current() = locale; }

}  // namespace morvo
