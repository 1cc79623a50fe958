/*
 * Tests the pattern formatter, the shortest-form number text and the date formatter, each under a
 * locale with a decimal point and one with a decimal comma. FormatLocaleGuard sets the locale for
 * its scope only, so every case is checked once under each separator. In patterns, '#' and '0'
 * mark digit places, '.' the decimal separator, a blank a group gap, and other text is copied as
 * it stands. Float inputs are checked separately from doubles because they round from fewer
 * significant digits.
 */
#include "format/number_format.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace morvo {
namespace {

using test::FormatLocaleGuard;

// single picks the float overload; withPoint and withComma are the results expected under each
// locale.
struct PatternCase {
    double value;
    bool single;
    const char* pattern;
    const char* withPoint;
    const char* withComma;
};

// The cast sends single cases to the float overload so its own rounding is exercised.
std::string format(const PatternCase& c)
{
    return c.single ? formatNumber(static_cast<float>(c.value), c.pattern)
                    : formatNumber(c.value, c.pattern);
}

TEST(FormatNumber, PatternTableUnderBothSeparators)
{
    // Halves round away from zero (2.5 to 3, -2.5 to -3, 0.125 to 0.13). A value that rounds to
    // nothing under only '#' places prints nothing (0.4 with "#"). A result that rounds to zero
    // loses its sign (-0.04 gives 0.0). A carry can add a digit (99.96 with "##.#" gives "100.").
    // 1.005 gives 1.01 though its nearest double lies just below 1.005, so rounding works on a
    // decimal form of the value.
    const PatternCase cases[] = {
        {6, true, "###.##", "6.", "6,"},
        {0, true, "###.##", ".", ","},
        {5, true, "### ##0.0", " 5.0", " 5,0"},
        {1234.5, true, "### ##0.0", "1 234.5", "1 234,5"},
        {-1234.5, true, "### ##0.0", "-1 234.5", "-1 234,5"},
        {1234567, false, "## ###", "1234 567", "1234 567"},
        {45, false, "## ###", " 45", " 45"},
        {2.5, false, "#", "3", "3"},
        {-2.5, false, "#", "-3", "-3"},
        {0.4, false, "#", "", ""},
        {0, false, "####", "", ""},
        {0.125, false, "0.00", "0.13", "0,13"},
        {1.005, false, "0.00", "1.01", "1,01"},
        {2.675, true, "0.00", "2.68", "2,68"},
        {-0.04, false, "0.0", "0.0", "0,0"},
        {12.345, false, "##0.0# MPa", "12.35 MPa", "12,35 MPa"},
        {12.3, false, "##0.0# MPa", "12.3 MPa", "12,3 MPa"},
        {0, false, "##0.0# MPa", "0.0 MPa", "0,0 MPa"},
        {-56.25, true, "### ##0.00 kN     ", "- 56.25 kN     ", "- 56,25 kN     "},
        {3.1, false, "#0.0##", "3.1", "3,1"},
        {3.14159, false, "#0.0##", "3.142", "3,142"},
        {7, false, "0#", "07", "07"},
        {1000, true, "######0   ", "1000   ", "1000   "},
        {-124, true, "######0   ", "-124   ", "-124   "},
        {235, false, "####### MPa      E/Eb = ", "235 MPa      E/Eb = ", "235 MPa      E/Eb = "},
        {0.5, false, ".00", ".50", ",50"},
        {99.96, false, "##.#", "100.", "100,"},
    };
    // Each guard sits in its own block, so the locale is restored before the next separator or
    // case is tried.
    for (const auto& c : cases) {
        {
            FormatLocaleGuard point(test::pointLocale());
            EXPECT_EQ(format(c), c.withPoint) << c.value << " with \"" << c.pattern << "\"";
        }
        {
            FormatLocaleGuard comma(test::commaLocale());
            EXPECT_EQ(format(c), c.withComma) << c.value << " with \"" << c.pattern << "\"";
        }
    }
}

TEST(FormatNumber, SingleIsTakenFromSevenSignificantDigits)
{
    FormatLocaleGuard point(test::pointLocale());
    // 2.675f is 2.67499995...: its seven digits end in a half, its double value does not.
    EXPECT_EQ(formatNumber(2.675f, "0.00"), "2.68");
    // Widened to double, the value keeps the digits below the half, so it rounds down to 2.67.
    EXPECT_EQ(formatNumber(static_cast<double>(2.675f), "0.00"), "2.67");
}

TEST(NumberText, ShortestFormWithTheGivenSeparator)
{
    EXPECT_EQ(numberText(7.5f, "."), "7.5");
    EXPECT_EQ(numberText(7.5f, ","), "7,5");
    // Whole values get no decimal separator or trailing zeros.
    EXPECT_EQ(numberText(100.0f, "."), "100");
    EXPECT_EQ(numberText(-12.4f, "."), "-12.4");
    EXPECT_EQ(numberText(0.0f, "."), "0");
    EXPECT_EQ(numberText(235.1f, "."), "235.1");
    // The double overload writes 15 significant digits here, fifteen threes after the point.
    EXPECT_EQ(numberText(1.0 / 3.0, "."), "0.333333333333333");
}

// Values without digits are written as a word where the pattern's digits stand.
TEST(FormatNumber, NaNAndInfinitiesAsWordsAtEveryEntryPoint)
{
    FormatLocaleGuard point(test::pointLocale());
    // Expected words stand where the pattern's digit run was, with the literal text around it
    // kept, as in "(Inf)" and "NaN mm" for a pattern with no digit places.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {nan, "##0.0# MPa", "NaN MPa"},
        {inf, "### ##0.00 kN     ", "Inf kN     "},
        {-inf, "####0.0", "-Inf"},
        {inf, "(###)", "(Inf)"},
        {nan, " mm", "NaN mm"},
        {-inf, ".00", "-Inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.pattern;
        EXPECT_EQ(formatNumber(static_cast<float>(c.value), c.pattern), c.expected) << c.pattern;
    }
    // The separator argument, or its absence, does not change these words for either overload.
    for (const auto& [value, expected] : {std::pair{nan, "NaN"}, {inf, "Inf"}, {-inf, "-Inf"}}) {
        EXPECT_EQ(numberText(value, ","), expected);
        EXPECT_EQ(numberText(static_cast<float>(value), "."), expected);
        EXPECT_EQ(numberText(value), expected);
        EXPECT_EQ(numberText(static_cast<float>(value)), expected);
    }
}

TEST(FormatDateTime, DayMonthYearAndHoursMinutesWithLocaleSeparators)
{
    std::tm time{};
    // tm_year counts from 1900 and tm_mon from 0, so tm_mon 2 prints as "03" and "yy" shows the
    // year's last two digits.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 21;
    time.tm_min = 5;
    {
        FormatLocaleGuard point(test::pointLocale());
        EXPECT_EQ(formatDateTime(time, "dd/mm/yy"), "07/03/26");
        EXPECT_EQ(formatDateTime(time, "hh:mm"), "21:05");
    }
    {
        FormatLocaleGuard comma(test::commaLocale());
        // Under the comma locale the date separator becomes a point, while the time keeps its
        // colon.
        EXPECT_EQ(formatDateTime(time, "dd/mm/yy"), "07.03.26");
        EXPECT_EQ(formatDateTime(time, "hh:mm"), "21:05");
    }
}

}  // namespace
}  // namespace morvo
