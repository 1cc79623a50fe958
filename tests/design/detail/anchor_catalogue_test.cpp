#include "detail/anchor_catalogue.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

// Lengths worked by hand from the catalogue: Lh = floor(pi/2 (D + d) + 5 d), Lo = base + tpg + Ld,
// totals rounded to 50 mm, the plate total with 30 mm more below 48 mm.
TEST(AnchorCatalogue, SizesByDiameter)
{
    struct Case {
        AnchorBolt bolt;                  // d, As, fd, Wsp_zak1, Wsp_zak2, tpg
        Long D, Lh, LF, LP, a, t, L1, Ld;
        Long hookedLo, hookedTotal, plateLo, plateTotal;
    };
    const Case cases[] = {
        // below 20 mm: D = 2.5 d, no plate anchor values
        {{12, 0.85, 215, 40, 1.0f, 50}, 30, 125, 580, 0, 0, 0, 0, 45, 675, 800, 95, 150},
        {{16, 1.57, 215, 40, 1.0f, 50}, 40, 167, 770, 0, 0, 0, 0, 50, 870, 1050, 100, 150},
        {{24, 3.53, 205, 40, 1.0f, 50}, 120, 346, 1080, 500, 110, 20, 0, 60, 1190, 1550, 610, 650},
        // B25: the plate base 0.775 x 650 = 503.75 rounds to 504
        {{30, 5.61, 205, 32, 0.775f, 45}, 150, 432, 1330, 504, 120, 20, 0, 70, 1445, 1900, 619, 650},
        // from 36 mm the hooked base is d x Wsp_zak1: 36 x 40 = 1440, not 8.17 x 40
        {{36, 8.17, 205, 40, 1.0f, 50}, 180, 519, 1440, 800, 130, 20, 0, 80, 1570, 2100, 930, 1000},
        {{42, 11.2, 195, 40, 1.0f, 50}, 210, 605, 1680, 900, 150, 20, 0, 85, 1815, 2400, 1035, 1100},
        // from 48 mm: ribs, and no extra 30 mm on the plate total
        {{48, 14.72, 195, 40, 1.0f, 50}, 240, 692, 1920, 1000, 170, 20, 160, 90, 2060, 2750, 1140, 1150},
        {{80, 43.42, 195, 28, 1.0f, 0}, 400, 1153, 2240, 1800, 280, 32, 260, 130, 2370, 3500, 1930, 1950},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bolt.d);
        const AnchorSizes s = anchorSizes(c.bolt);
        EXPECT_EQ(s.D, c.D);
        EXPECT_EQ(s.Lh, c.Lh);
        EXPECT_EQ(s.LF, c.LF);
        EXPECT_EQ(s.LP, c.LP);
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.t, c.t);
        EXPECT_EQ(s.L1, c.L1);
        EXPECT_EQ(s.Ld, c.Ld);
        EXPECT_EQ(s.hookedLo, c.hookedLo);
        EXPECT_EQ(s.hookedTotal, c.hookedTotal);
        EXPECT_EQ(s.plateLo, c.plateLo);
        EXPECT_EQ(s.plateTotal, c.plateTotal);
        EXPECT_FLOAT_EQ(s.capacity, static_cast<float>(c.bolt.As * c.bolt.fd / 10));
    }
}

// The plate anchor's base length is the catalogue's base times the concrete's second coefficient,
// rounded to the nearest millimetre, a half to the even one; Lo adds tpg and the threaded length.
TEST(AnchorCatalogue, ThePlateBaseLengthOfEveryDiameter)
{
    const struct {
        Integer d;
        Single Wsp_zak2;
        Long LP, Ld;
    } cases[] = {
        {20, 1.0f, 500, 55},    {24, 1.0f, 500, 60},    {30, 1.0f, 650, 70},    {36, 1.0f, 800, 80},
        {42, 1.0f, 900, 85},    {48, 1.0f, 1000, 90},   {52, 1.0f, 1100, 95},   {56, 1.0f, 1200, 100},
        {64, 1.0f, 1400, 110},  {72, 1.0f, 1600, 120},  {80, 1.0f, 1800, 130},
        {24, 0.693f, 346, 60},  // 346.5
        {20, 0.775f, 388, 55},  // 387.5
        {30, 0.866f, 563, 70},  // 562.9
        {80, 0.632f, 1138, 130},  // 1137.6
    };
    for (const auto& c : cases) {
        const AnchorSizes s = anchorSizes({c.d, 0, 195, 40, c.Wsp_zak2, 50});
        EXPECT_EQ(s.LP, c.LP) << c.d << " " << c.Wsp_zak2;
        EXPECT_EQ(s.plateLo, c.LP + 50 + c.Ld) << c.d << " " << c.Wsp_zak2;
    }
}

TEST(AnchorCatalogue, DesignationsAndTheFamiliesOffered)
{
    const AnchorSizes s = anchorSizes({24, 3.53, 205, 40, 1.0f, 50});
    EXPECT_EQ(hookedDesignation(24, s), "F-24-1550");
    EXPECT_EQ(plateDesignation(24, s), "P-24-650");
    EXPECT_FALSE(AnchorSizes::plateOffered(16));
    EXPECT_TRUE(AnchorSizes::plateOffered(20));
    EXPECT_FALSE(AnchorSizes::largePlate(42));
    EXPECT_TRUE(AnchorSizes::largePlate(48));
}

TEST(AnchorCatalogue, RoundsToFiftyWithHalvesUp)
{
    const std::pair<double, Long> cases[] = {{1536, 1550}, {660, 650}, {1525, 1550}, {1524, 1500}, {675, 700}, {0, 0}};
    for (const auto& [length, rounded] : cases) EXPECT_EQ(round50(length), rounded) << length;
}

// A large thickness stays a plain sum: nothing wraps round at the 16-bit limit.
TEST(AnchorCatalogue, ThickestPlateKeepsTheSum)
{
    const AnchorSizes s = anchorSizes({80, 43.42, 195, 40, 1.0f, 32767});
    EXPECT_EQ(s.hookedLo, 3200 + 32767 + 130);
    EXPECT_EQ(s.plateLo, 1800 + 32767 + 130);
}

TEST(AnchorCatalogue, DiameterOutsideTheCatalogueGivesZeros)
{
    const AnchorSizes s = anchorSizes({0, 0, 205, 40, 1.0f, 50});
    EXPECT_EQ(s.LF + s.LP + s.a + s.t + s.L1 + s.Ld, 0);
    EXPECT_EQ(s.capacity, 0);
    EXPECT_EQ(s.hookedLo, 50);
}

}  // namespace
}  // namespace morvo
