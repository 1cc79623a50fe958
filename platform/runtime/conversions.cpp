/*
 * Converts between text and numbers and between doubles and the programs' value types. parseNumber
 * trims blanks and hands the rest to NumberScanner, which accepts only a match of the whole text.
 * toInteger and toLong round halves to even and throw Overflow on NaN or outside the type's range.
 * toSingle checks only the magnitude.
 */
#include "runtime/conversions.h"

#include "runtime/runtime_error.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

namespace morvo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Collects the digits and converts them with from_chars, so the C library's locale never
// changes how a number is read.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    std::optional<double> scan()
    {
        takeSign();
        // A single | makes both sides run. For "12.5", the first takeDigits collects "12", and the
        // separator and "5" must still be taken. A lone "." or "," has no digits and is refused.
        const bool hasDigits = takeDigits() | (takeSeparator() && takeDigits());
        if (!hasDigits) return std::nullopt;
        // An exponent marker without digits, as in "1e" or "1e+", makes the text not a number.
        if (!takeExponent()) return std::nullopt;
        if (pos_ != text_.size()) return std::nullopt;
        return assemble();
    }

private:
    void takeSign()
    {
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative_ = text_[pos_] == '-';
            ++pos_;
        }
    }

    bool takeDigits()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            if (afterSeparator_) fraction_ += text_[pos_];
            else whole_ += text_[pos_];
            ++pos_;
        }
        return pos_ > start;
    }

    bool takeSeparator()
    {
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == ',')) {
            afterSeparator_ = true;
            ++pos_;
            return true;
        }
        return false;
    }

    bool takeExponent()
    {
        if (pos_ == text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return true;
        ++pos_;
        bool negative = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            // Once the exponent reaches 100000 it stops growing, so a long run of exponent digits
            // cannot overflow long; from_chars then reports the value as out of range.
            if (exponent_ < 100000) exponent_ = exponent_ * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (negative) exponent_ = -exponent_;
        return pos_ > start;
    }

    double assemble() const
    {
        // Rebuilds the number in from_chars's own form: "12,5e3" becomes "12.50e3", and ",5"
        // becomes "0.50e0". The appended "0" keeps the fraction from being empty, so "12." becomes
        // "12.0e0".
        const std::string normal = (whole_.empty() ? "0" : whole_) + "." + fraction_ + "0e" +
                                   std::to_string(exponent_);
        double value = 0;
        const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = exponent_ > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative_ ? -value : value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool negative_ = false;
    bool afterSeparator_ = false;
    std::string whole_;
    std::string fraction_;
    long exponent_ = 0;
};

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode. Setting it to nearest rounds ties to even (2.5
    // gives 2, 3.5 gives 4), and restoring it leaves the caller's mode unchanged.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

template <typename T>
T toWhole(double value)
{
    const double rounded = roundHalfEven(value);
    // NaN fails every comparison, so it is checked on its own. The range is checked after
    // rounding: for Integer, 32767.4 gives 32767, but 32767.5 rounds to 32768 and throws.
    if (std::isnan(rounded) || rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max())
        throw RuntimeError(ErrorCode::Overflow);
    return static_cast<T>(rounded);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text)
{
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    return NumberScanner(text).scan();
}

Integer toInteger(double value) { return toWhole<Integer>(value); }

Long toLong(double value) { return toWhole<Long>(value); }

Single toSingle(double value)
{
    // Infinity is larger than the maximum, so it throws as well. The check is on magnitude only,
    // so tiny values pass.
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<Single>::max())
        throw RuntimeError(ErrorCode::Overflow);
    return static_cast<Single>(value);
}

Integer textToInteger(std::string_view text)
{
    const auto value = parseNumber(text);
    // The error's detail is the text exactly as given, untrimmed.
    if (!value) throw RuntimeError(ErrorCode::TypeMismatch, std::string(text));
    return toInteger(*value);
}

// For example, Int(-2.5) is -3 and Fix(-2.5) is -2.
double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

}  // namespace morvo
