/*
 * Turns floats and doubles into text shown to the user. Each path first writes NaN and the
 * infinities as words. Otherwise it takes the value's significant digits (7 for float, 15 for
 * double) from a scientific to_chars as decimal digit strings, and from then on works only on
 * those strings, so rounding happens in decimal. Pattern formatting rounds to the pattern's
 * fraction placeholders, then renders the whole and fraction sections on either side of the
 * locale's decimal separator. formatDateTime expands day, month, year, hour and minute tokens and
 * the locale's separators.
 */
#include "format/number_format.h"

#include "format/format_locale.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace morvo {

namespace {

// A non-negative value as decimal digits: whole part without leading zeros ("" for zero) and
// the fraction digits.
struct Decimal {
    std::string whole;
    std::string fraction;
};

template <typename T>
Decimal significantDigits(T value, int digits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, digits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') mantissa += text[i];
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped; a '-' is parsed as the exponent's sign.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // Example: 0.0123 with 3 digits prints "1.23e-02", giving mantissa "123" and point -1, so the
    // fraction is "0123"; 1234.5 prints "1.23e+03", giving point 4 and whole "1230". fabs drops
    // the sign, so callers apply it.
    const int point = exponent + 1;  // digits before the decimal point
    Decimal decimal;
    if (point <= 0) {
        decimal.fraction = std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (point >= static_cast<int>(mantissa.size())) {
        // Zero gives point 1, so its whole part here is "0"; roundTo and shortestText strip it to
        // "".
        decimal.whole = mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    } else {
        decimal.whole = mantissa.substr(0, static_cast<std::size_t>(point));
        decimal.fraction = mantissa.substr(static_cast<std::size_t>(point));
    }
    return decimal;
}

void stripLeadingZeros(std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    // An all-zero string becomes empty, the form Decimal uses for a zero whole part.
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// Rounds half away from zero to the given number of fraction digits.
Decimal roundTo(Decimal decimal, std::size_t decimals)
{
    std::string fraction = decimal.fraction;
    // Padding with '0' lets substr take exactly decimals digits even when the fraction is shorter.
    fraction.resize(std::max(fraction.size(), decimals), '0');
    // Only the first dropped digit decides, and it works on the magnitude, so the rounding is half
    // away from zero once the sign is added back.
    const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
    std::string digits = decimal.whole + fraction.substr(0, decimals);
    if (up) {
        // Example: whole "9", fraction "96", one decimal gives digits "99" and rounds up; the
        // carry makes "00", then '1' is prepended, so "100" splits into whole "10" and fraction
        // "0".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    Decimal rounded;
    rounded.whole = digits.substr(0, digits.size() - decimals);
    rounded.fraction = digits.substr(digits.size() - decimals);
    stripLeadingZeros(rounded.whole);
    return rounded;
}

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

std::size_t countPlaceholders(std::string_view section)
{
    std::size_t count = 0;
    for (char c : section) count += isPlaceholder(c);
    return count;
}

// Fills placeholders from the right with the digits right-aligned; the leftmost placeholder takes
// every remaining digit. Example: "#,##0" with "1234567" gives "1234,567", since ',' is only a
// literal. A spent '#' writes nothing and a spent '0' writes '0'.
std::string renderWhole(std::string_view section, const std::string& digits)
{
    const auto leftmost = section.find_first_of("0#");
    std::string out;
    std::size_t remaining = digits.size();
    for (std::size_t i = section.size(); i-- > 0;) {
        const char c = section[i];
        if (!isPlaceholder(c)) {
            out.insert(out.begin(), c);
            continue;
        }
        if (i == leftmost && remaining > 0) {
            out.insert(0, digits.substr(0, remaining));
            remaining = 0;
        } else if (remaining > 0) {
            out.insert(out.begin(), digits[--remaining]);
        } else if (c == '0') {
            out.insert(out.begin(), '0');
        }
    }
    // A section with no placeholders writes all whole digits before its literals.
    if (leftmost == std::string_view::npos) out = digits + out;
    return out;
}

// Relies on digits holding one digit per placeholder, which roundTo guarantees.
std::string renderFraction(std::string_view section, const std::string& digits)
{
    // Optional digits at the end are dropped while they are zeros.
    std::size_t keep = digits.size();
    std::size_t placeholder = countPlaceholders(section);
    for (std::size_t i = section.size(); i-- > 0 && keep > 0;) {
        if (!isPlaceholder(section[i])) continue;
        --placeholder;
        // Example: "0##" with digits "500" drops both trailing '#' zeros and stops at the '0',
        // giving "5".
        if (section[i] == '0' || digits[placeholder] != '0') break;
        keep = placeholder;
    }
    std::string out;
    std::size_t next = 0;
    for (char c : section) {
        if (!isPlaceholder(c)) out += c;
        else if (next < keep) out += digits[next++];
        else ++next;
    }
    return out;
}

std::string applyPattern(const Decimal& magnitude, bool negative, std::string_view pattern)
{
    // Only the first '.' splits the pattern; any later '.' is a literal of the fraction section.
    const auto point = pattern.find('.');
    const std::string_view wholeSection = pattern.substr(0, point);
    const std::string_view fractionSection =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    const Decimal rounded = roundTo(magnitude, countPlaceholders(fractionSection));
    std::string out = renderWhole(wholeSection, rounded.whole);
    if (point != std::string_view::npos) {
        out += formatLocale().decimalSeparator;
        out += renderFraction(fractionSection, rounded.fraction);
    }
    // A value that rounds to zero gets no '-', so -0.004 with "0.00" gives "0.00".
    const bool zero = rounded.whole.empty() &&
                      rounded.fraction.find_first_not_of('0') == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

// NaN and the infinities have no digits: they are written as a word.
template <typename T>
std::optional<std::string> nonFiniteText(T value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    return std::nullopt;
}

// The word of a value without digits in the place of the pattern's digits and decimal point;
// the literals before and after them stay.
std::string wordInPattern(const std::string& word, std::string_view pattern)
{
    const auto point = pattern.find('.');
    const auto first = std::min(pattern.find_first_of("0#"), point);
    if (first == std::string_view::npos) return word + std::string(pattern);
    const auto lastDigit = pattern.find_last_of("0#");
    // Example: NaN with "(0.00)" cuts from the first placeholder to the end of the digits and
    // point, giving "(NaN)".
    const auto last = lastDigit == std::string_view::npos ? point
                      : point == std::string_view::npos   ? lastDigit
                                                          : std::max(lastDigit, point);
    return std::string(pattern.substr(0, first)) + word + std::string(pattern.substr(last + 1));
}

template <typename T>
std::string patternText(T value, int digits, std::string_view pattern)
{
    if (const auto word = nonFiniteText(value)) return wordInPattern(*word, pattern);
    return applyPattern(significantDigits(value, digits), value < 0, pattern);
}

template <typename T>
std::string shortestText(T value, int digits, std::string_view separator)
{
    if (const auto word = nonFiniteText(value)) return *word;
    Decimal decimal = significantDigits(value, digits);
    stripLeadingZeros(decimal.whole);
    const auto last = decimal.fraction.find_last_not_of('0');
    // Trailing fraction zeros are dropped. Example: 2.5 as a double has fraction "50000000000000"
    // and becomes "2" + separator + "5".
    decimal.fraction.erase(last == std::string::npos ? 0 : last + 1);
    std::string out = decimal.whole.empty() ? "0" : decimal.whole;
    if (!decimal.fraction.empty()) out += std::string(separator) + decimal.fraction;
    // Only -0.0 reduces to "0", so it is written without a sign.
    return value < 0 && out != "0" ? "-" + out : out;
}

std::string twoDigits(int value)
{
    char buffer[8];
    // % 100 keeps the last two digits, so a four-digit year prints as two.
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return buffer;
}

}  // namespace

std::string formatNumber(float value, std::string_view pattern) { return patternText(value, 7, pattern); }

std::string formatNumber(double value, std::string_view pattern) { return patternText(value, 15, pattern); }

std::string numberText(float value, std::string_view decimalSeparator)
{
    return shortestText(value, 7, decimalSeparator);
}

std::string numberText(double value, std::string_view decimalSeparator)
{
    return shortestText(value, 15, decimalSeparator);
}

std::string numberText(float value) { return numberText(value, formatLocale().decimalSeparator); }

std::string numberText(double value) { return numberText(value, formatLocale().decimalSeparator); }

std::string exactText(float value)
{
    if (const auto word = nonFiniteText(value)) return *word;
    // Catches -0.0 too, which fixed to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[64];
    // Fixed notation without a precision writes the shortest digits that read back as the same
    // float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string formatDateTime(const std::tm& time, std::string_view pattern)
{
    std::string out;
    bool afterHours = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // Tokens match greedily from the current position, and "yyyy" is tried before "yy" so a
        // four-letter year is not read as two two-letter ones.
        if (rest.starts_with("yyyy")) {
            // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
            out += std::to_string(time.tm_year + 1900);
            i += 4;
        } else if (rest.starts_with("yy")) {
            out += twoDigits(time.tm_year + 1900);
            i += 2;
        } else if (rest.starts_with("dd")) {
            out += twoDigits(time.tm_mday);
            i += 2;
        } else if (rest.starts_with("hh")) {
            out += twoDigits(time.tm_hour);
            afterHours = true;
            i += 2;
            // The continue skips the reset below, so afterHours survives only into the next token.
            // "/" and ":" also skip it, so in "hh:mm" the "mm" is minutes; in "hh mm" the space
            // clears it and "mm" is the month.
            continue;
        } else if (rest.starts_with("mm")) {
            out += twoDigits(afterHours ? time.tm_min : time.tm_mon + 1);
            i += 2;
        } else if (rest[0] == '/') {
            out += formatLocale().dateSeparator;
            ++i;
            continue;
        } else if (rest[0] == ':') {
            out += formatLocale().timeSeparator;
            ++i;
            continue;
        } else {
            out += rest[0];
            ++i;
        }
        afterHours = false;
    }
    return out;
}

}  // namespace morvo
