/*
 * Checks three helpers of the text layout: the escapement angle in tenths of a degree from a
 * direction's cosine and sine, the renumbering of a page label, and how many characters a line
 * segment takes.
 */
#include "print/text_layout.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

TEST(TextLayout, EscapementFromCosineAndSine)
{
    struct Case {
        double cosa, sina;
        int kat;
    };
    const Case table[] = {
        {1, 0, 0}, {0, 1, 900}, {0, -1, 2700}, {-1, 0, 1800}, {0.5, 0.866, 600}, {0.5, -0.866, 3000},
        {-0.5, 0.866, 1200}, {-0.5, -0.866, 2400}, {0.7071, 0.7071, 450},
    };
    // The table covers all four quadrants: a negative sine gives the angle measured on round, as
    // 0.5, -0.866 gives 3600 - 600 = 3000, and 0.7071 twice still lands on 450.
    for (const auto& c : table) EXPECT_EQ(escapementOf(c.cosa, c.sina), c.kat) << c.cosa << " " << c.sina;
}

TEST(TextLayout, PageNumberReplacesEverythingFromTheFirstDigit)
{
    // Whatever follows the first digit is dropped, so "Strona 12 z 40" with 7 loses its " z 40"; a
    // label with no digit is left as it is.
    EXPECT_EQ(numberedPageText("Strona 1", 12), "Strona 12");
    EXPECT_EQ(numberedPageText("Strona 12 z 40", 7), "Strona 7");
    EXPECT_EQ(numberedPageText("Strona 1", 12345), "Strona 12345");
    EXPECT_EQ(numberedPageText("Strona", 3), "Strona");
}

TEST(TextLayout, AFullWidthLineAlwaysTakesACharacter)
{
    EXPECT_EQ(segmentLength(5, false), 5u);
    EXPECT_EQ(segmentLength(0, false), 0u);  // the rest goes on the next line
    EXPECT_EQ(segmentLength(0, true), 1u);
}

}  // namespace
}  // namespace morvo::print
