/*
 * Tests the bolt-layout helpers that keep bolts in the numbered arrays of a MorvoK record.
 * addBolts turns one given position into one, two or four mirrored bolts and appends them.
 * removeBolt and removeAllBolts shrink that list, and Lista_srub renders it as text. Every check
 * reads the arrays from index 1 up to Liczba_srub.
 */
#include "input/bolt_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace morvo {
namespace {

using Positions = std::vector<std::pair<Single, Single>>;

// Collects the millimetre coordinates of bolts 1 to Liczba_srub in order. Along the way it checks
// that each centimetre coordinate times 10 equals its millimetre one; for example, Sr_x = 30 must
// go with Sr_xmm = 300.
Positions positionsMm(const MorvoK& k)
{
    Positions result;
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        EXPECT_FLOAT_EQ(k.Sr_x[i] * 10, k.Sr_xmm[i]);  // mm and cm describe one point
        EXPECT_FLOAT_EQ(k.Sr_y[i] * 10, k.Sr_ymm[i]);
        result.emplace_back(k.Sr_xmm[i], k.Sr_ymm[i]);
    }
    return result;
}

TEST(AddBolts, EveryPatternWithEverySignOfTheGivenPosition)
{
    struct Case {
        BoltPattern pattern;
        Integer x, y;
        Positions expected;
    };
    // For the mirrored patterns the sign of the given coordinate does not change the result.
    // PairAboutY with x = -250 and with x = 250 both list +250 first and then -250, keeping y as
    // given. Four always lists (+x,+y), (-x,+y), (+x,-y), (-x,-y).
    const Case cases[] = {
        {BoltPattern::One, -350, 200, {{-350, 200}}},
        {BoltPattern::PairAboutX, 100, -150, {{100, 150}, {100, -150}}},
        {BoltPattern::PairAboutX, -100, 150, {{-100, 150}, {-100, -150}}},
        {BoltPattern::PairAboutY, -250, 80, {{250, 80}, {-250, 80}}},
        {BoltPattern::PairAboutY, 250, -80, {{250, -80}, {-250, -80}}},
        {BoltPattern::Four, -300, 200, {{300, 200}, {-300, 200}, {300, -200}, {-300, -200}}},
        {BoltPattern::Four, 300, -200, {{300, 200}, {-300, 200}, {300, -200}, {-300, -200}}},
    };
    for (const auto& c : cases) {
        MorvoK k;
        addBolts(k, c.pattern, c.x, c.y, 24);
        EXPECT_EQ(positionsMm(k), c.expected) << c.x << " " << c.y;
        EXPECT_EQ(k.Liczba_srub, boltsOf(c.pattern));
        for (int i = 1; i <= k.Liczba_srub; ++i) EXPECT_EQ(k.Sr_fi[i], 24);
    }
}

TEST(RemoveBolt, LaterBoltsMoveUpWithTheirPositionsAndDiameters)
{
    MorvoK k;
    addBolts(k, BoltPattern::Four, 300, 200, 20);
    k.Sr_fi[3] = 30;
    // Removing bolt 2 of four moves bolts 3 and 4 into slots 2 and 3. The diameter 30 set on bolt
    // 3 must therefore appear at slot 2 and in the second listed line.
    removeBolt(k, 2);
    EXPECT_EQ(positionsMm(k), (Positions{{300, 200}, {300, -200}, {-300, -200}}));
    EXPECT_EQ(k.Sr_fi[2], 30);
    // Each listed line ends in CRLF, and Linie_srub holds the same lines without it, indexed from
    // 1.
    EXPECT_EQ(Lista_srub(k), "1.   M20  x=300 mm  y=200 mm\r\n2.   M30  x=300 mm  y=-200 mm\r\n"
                             "3.   M20  x=-300 mm  y=-200 mm\r\n");
    EXPECT_EQ(k.Linie_srub[3], "3.   M20  x=-300 mm  y=-200 mm");
}

TEST(RemoveAllBolts, KeepsTheFirstPositionInMillimetres)
{
    MorvoK k;
    addBolts(k, BoltPattern::PairAboutX, 450, 300, 24);
    // Clears the count, the centimetre coordinates and the diameters, but Sr_xmm[1] still holds
    // 450 afterwards.
    removeAllBolts(k);
    EXPECT_EQ(k.Liczba_srub, 0);
    EXPECT_EQ(k.Sr_x[1], 0);
    EXPECT_EQ(k.Sr_fi[2], 0);
    EXPECT_EQ(k.Sr_xmm[1], 450);  // the settings file keeps it
    EXPECT_EQ(Lista_srub(k), "");
}

}  // namespace
}  // namespace morvo
