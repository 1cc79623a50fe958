/*
 * Checks the number conversions. parseNumber accepts a sign, blanks around the number, a point or
 * comma decimal and an exponent, and rejects any other text. toInteger rounds halves to even
 * within 16 bits, and textToInteger tells a type mismatch from an overflow. Int floors and Fix
 * truncates towards zero.
 */
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace morvo {
namespace {

struct ParseCase {
    std::string text;
    std::optional<double> value;
};

TEST(ParseNumber, ReadsWhatAPersonTypesAndNothingElse)
{
    const ParseCase cases[] = {
        {"12", 12.0},        {"  -7.5 ", -7.5},   {"7,5", 7.5},       {"+0.25", 0.25},
        {".5", 0.5},         {"5.", 5.0},         {"1234.5678", 1234.5678}, {"0.1", 0.1},         {"1e3", 1000.0},    {"2.5E-1", 0.25},
        {"", std::nullopt},  {"  ", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,2,3", std::nullopt}, {"12kN", std::nullopt}, {"-", std::nullopt}, {"1e", std::nullopt},
        {"1 000", std::nullopt}, {".", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(ToInteger, RoundsHalvesToEven)
{
    // The edge cases stay inside the range: -32768.5 rounds to the even -32768, while 32767.5
    // would round to 32768 and overflow.
    const std::pair<double, Integer> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3},
        {32767.4, 32767}, {-32768.5, -32768}, {0.5, 0}, {1.5, 2},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(toInteger(value), expected) << value;
}

TEST(ToInteger, RaisesOverflowBeyondSixteenBits)
{
    for (double value : {32767.5, 32768.0, -32769.0, 1e300}) {
        try {
            toInteger(value);
            FAIL() << value << " did not overflow";
        } catch (const RuntimeError& error) {
            // Runtime error 6 is the one raised for every value that rounds beyond the 16-bit
            // range.
            EXPECT_EQ(error.number(), 6);
        }
    }
    // toLong has a wider range, so 32768 passes.
    EXPECT_EQ(toLong(32768.0), 32768);
}

TEST(TextToInteger, TellsNotANumberFromOverflow)
{
    EXPECT_EQ(textToInteger(" 6 "), 6);
    // The comma reads as a decimal point, and 4.5 then rounds to the even 4.
    EXPECT_EQ(textToInteger("4,5"), 4);
    try {
        textToInteger("sześć");
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::TypeMismatch);
    }
    try {
        textToInteger("40000");
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
    }
}

TEST(WholePart, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(-123.4), -124);
    EXPECT_EQ(Fix(-123.4), -123);
    EXPECT_EQ(Int(123.9), 123);
    EXPECT_EQ(Fix(123.9), 123);
}

}  // namespace
}  // namespace morvo
