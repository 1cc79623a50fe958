#include "text/print_zones.h"

#include <gtest/gtest.h>

#include <string>

namespace morvo {
namespace {

TEST(PrintZoneLine, NumbersCarrySignPositionAndTrailingBlank)
{
    EXPECT_EQ(PrintZoneLine().number(1L).str(), " 1 ");
    EXPECT_EQ(PrintZoneLine().number(-124L).str(), "-124 ");
    EXPECT_EQ(PrintZoneLine().number(7.5f).str(), " 7.5 ");
    EXPECT_EQ(PrintZoneLine().number(-0.25f).str(), "-0.25 ");
    EXPECT_EQ(PrintZoneLine().number(235.0f).str(), " 235 ");
    // Written with the digits that give the same Single back, more than seven where it needs them.
    EXPECT_EQ(PrintZoneLine().number(40.000004f).str(), " 40.000004 ");
    EXPECT_EQ(PrintZoneLine().number(44444444.0f).str(), " 44444444 ");
}

TEST(PrintZoneLine, CommaMovesToTheNextFourteenColumnZone)
{
    EXPECT_EQ(PrintZoneLine().number(1L).nextZone().text("Norma").str(),
              " 1            Norma");
    EXPECT_EQ(PrintZoneLine().number(1L).nextZone().number(2L).nextZone().text("x").str(),
              " 1"+std::string(13, ' ')+"2"+std::string(12, ' ')+"x");
    // An item that fills its zone exactly still gets a separating blank.
    EXPECT_EQ(PrintZoneLine().text("abcdefghijklmn").nextZone().text("x").str(),
              "abcdefghijklmn              x");
    EXPECT_EQ(PrintZoneLine().text("abcdefghijklmnop").nextZone().text("x").str(),
              "abcdefghijklmnop            x");
}

}  // namespace
}  // namespace morvo
