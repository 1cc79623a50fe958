/*
 * Tests two shared helpers. Liczba_z_kropka formats a number with a decimal point under either
 * locale, rounding to the pattern's decimals. Centruj_forme centres a form on the screen without
 * resizing it.
 */
#include "common/shared_procedures.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(LiczbaZKropka, WritesAPointWhateverTheLocale)
{
    for (const auto& locale : {test::pointLocale(), test::commaLocale()}) {
        test::FormatLocaleGuard guard(locale);
        EXPECT_EQ(Liczba_z_kropka(2.5f, "0.0"), "2.5");
        // 2.5 with the pattern "0" rounds up to 3.
        EXPECT_EQ(Liczba_z_kropka(2.5f, "0"), "3");
        EXPECT_EQ(Liczba_z_kropka(-1234.56f, "###0.00"), "-1234.56");
    }
}

TEST(CentrujForme, CentresOnTheScreen)
{
    FixedScreen screen({19200, 14400});
    FormGeometry form{0, 0, 6001, 4000};
    Centruj_forme(form, screen);
    // Left = (19200 − 6001)/2 = 6599.5 and Top = (14400 − 4000)/2 = 5200.
    EXPECT_FLOAT_EQ(form.Left, 6599.5f);
    EXPECT_FLOAT_EQ(form.Top, 5200.0f);
    EXPECT_FLOAT_EQ(form.Width, 6001.0f);
}

}  // namespace
}  // namespace morvo
