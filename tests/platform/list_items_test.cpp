/*
 * Tests a reader that takes numbers from a line one item at a time and then hands back the rest of
 * the line as text. Blanks and commas separate the numbers; an item that is no number yields
 * nullopt and is still passed over, as "abc 5" giving nullopt then 5 shows.
 */
#include "text/list_items.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvo {
namespace {

// All count reads use one reader, so each case shows how it advances; reads past the line's end
// give nullopt.
std::vector<std::optional<double>> numbers(const std::string& line, int count)
{
    ListItemReader items(line);
    std::vector<std::optional<double>> result;
    for (int i = 0; i < count; ++i) result.push_back(items.number());
    return result;
}

TEST(ListItemReader, NumbersEndAtBlanksCommasAndTheLineEnd)
{
    using V = std::vector<std::optional<double>>;
    EXPECT_EQ(numbers(" 1            Norma", 1), V{1.0});
    EXPECT_EQ(numbers("1000   205   0     0   0", 5), (V{1000.0, 205.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(numbers("-124   -3", 2), (V{-124.0, -3.0}));
    // With digits on both sides the comma is read as a decimal point, so "1,2" is the single
    // number 1.2.
    EXPECT_EQ(numbers("1,2", 2), (V{1.2, std::nullopt}));  // a comma between digits is decimal
    // A blank on either side of the comma makes it a separator instead.
    EXPECT_EQ(numbers("1 ,2", 2), (V{1.0, 2.0}));
    EXPECT_EQ(numbers("1, 2", 2), (V{1.0, 2.0}));
    EXPECT_EQ(numbers(" 235.5         300,5  ", 2), (V{235.5, 300.5}));
    EXPECT_EQ(numbers("abc 5", 2), (V{std::nullopt, 5.0}));
    EXPECT_EQ(numbers("", 1), V{std::nullopt});
    EXPECT_EQ(numbers("7", 2), (V{7.0, std::nullopt}));
}

TEST(ListItemReader, RemainderKeepsCommasAndDropsSurroundingBlanks)
{
    ListItemReader items(" 235           300           St3S, wg normy  ");
    EXPECT_EQ(items.number(), 235.0);
    EXPECT_EQ(items.number(), 300.0);
    EXPECT_EQ(items.remainder(), "St3S, wg normy");
    // The first remainder call takes the whole rest of the line, so nothing is left for a second
    // call.
    EXPECT_EQ(items.remainder(), "");
}

TEST(ListItemReader, ACommaAfterTheBlanksOfTheLastNumberBelongsToTheRemainder)
{
    // The comma stands after the number's blanks, so it is kept as the remainder's first
    // character.
    ListItemReader written(" 40           ,St3S");
    EXPECT_EQ(written.number(), 40.0);
    EXPECT_EQ(written.remainder(), ",St3S");

    // Here the comma directly follows the digits, so it ends the number and the blank after it is
    // dropped.
    ListItemReader separated(" 40, St3S");
    EXPECT_EQ(separated.number(), 40.0);
    EXPECT_EQ(separated.remainder(), "St3S");
}

}  // namespace
}  // namespace morvo
