/*
 * Tests the readers of fixed-column text fields: readDecimal, readWhole and readFreeNumber are run
 * over one shared table where nullopt means the field is rejected, then readFreeWhole, readHex and
 * columns on their own cases.
 */
#include "print/field_readers.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvo::print {
namespace {

// One field and what each of the three readers is expected to give for it.
struct Reading {
    const char* field;
    std::optional<double> decimal;
    std::optional<long> whole;
    std::optional<double> free;
};

TEST(FieldReaders, ReadEachKindByItsRules)
{
    // Decimal and whole readings ignore blanks inside the field and take E or D exponents; a free
    // number reads the first number and ignores what follows, as with "7 abc".
    const Reading table[] = {
        {"      ", 0.0, 0, std::nullopt},        // all blank: 0, but no free number
        {"  12.5", 12.5, std::nullopt, 12.5},    // a point makes a whole number unreadable
        {"-3    ", -3.0, -3, -3.0},
        {"+4", 4.0, 4, 4.0},
        {" 1 2  ", 12.0, 12, 1.0},               // blanks inside are ignored; free: first number
        {"1.5E2", 150.0, std::nullopt, 150.0},
        {"2D-1", 0.2, std::nullopt, 0.2},
        {".5", 0.5, std::nullopt, 0.5},
        {"5.", 5.0, std::nullopt, 5.0},
        {"$-20", std::nullopt, std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt, std::nullopt},
        {"7 abc", std::nullopt, std::nullopt, 7.0},
    };
    for (const auto& r : table) {
        SCOPED_TRACE(r.field);
        EXPECT_EQ(readDecimal(r.field), r.decimal);
        EXPECT_EQ(readWhole(r.field), r.whole);
        EXPECT_EQ(readFreeNumber(r.field), r.free);
    }
}

TEST(FieldReaders, FreeWholeNeedsDigitsOnly)
{
    EXPECT_EQ(readFreeWhole("  700 "), 700);
    EXPECT_EQ(readFreeWhole("-4,"), -4);
    EXPECT_EQ(readFreeWhole("7.5"), std::nullopt);
    EXPECT_EQ(readFreeWhole("   "), std::nullopt);
}

TEST(FieldReaders, HexReadsUpToEightDigits)
{
    // Up to eight hex digits of either case, with blanks ignored; an all-blank field is 0, and
    // nine digits are rejected.
    EXPECT_EQ(readHex("000000FF"), 0xFFu);
    EXPECT_EQ(readHex("00a0a0a0"), 0xA0A0A0u);
    EXPECT_EQ(readHex("FF 00"), 0xFF00u);
    EXPECT_EQ(readHex("        "), 0u);
    EXPECT_EQ(readHex("0000000FF"), std::nullopt);
    EXPECT_EQ(readHex("00G0"), std::nullopt);
}

TEST(FieldReaders, ColumnsPadShortLines)
{
    // Columns 3 to 6 of "3 ab" run past its end, so "ab" is padded with blanks to the four columns
    // asked for.
    EXPECT_EQ(columns("3 ab", 3, 6), "ab  ");
    EXPECT_EQ(columns("", 1, 2), "  ");
}

}  // namespace
}  // namespace morvo::print
