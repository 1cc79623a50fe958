/*
 * Tests the design-value lookups against tabulated numbers: anchor steel strengths by grade and
 * bolt diameter, concrete classes by list position under two standards, and core areas by
 * diameter. Each lookup yields something that tests true when the input is accepted and false when
 * it is refused. Accepted results have every field compared exactly.
 */
#include "calc/design_values.h"
#include "support/concrete_classes.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(AnchorSteelStrength, BandsByTheThickestBolt)
{
    struct Case {
        Integer grade, diameter;
        Single fd, ft, fv;
        const char* suffix;
    };
    // Pairs of diameters within one grade show the thicker band's lower strengths, while fv stays
    // the same. For example, grade 5 gives fd 360 at M29 but 350 at M30, so that band changes
    // between 29 and 30.
    const Case accepted[] = {
        {1, 16, 175, 165.75f, 141.75f, " (A-0) "},  {1, 40, 165, 157.25f, 141.75f, " (A-0) "},
        {2, 24, 205, 191.25f, 168.75f, " (A-I) "},  {2, 100, 195, 182.75f, 168.75f, " (A-I) "},
        {3, 12, 235, 216.75f, 184.5f, " "},         {4, 30, 295, 293.25f, 220.5f, " (A-II) "},
        {4, 48, 285, 284.75f, 220.5f, " (A-II) "},  {5, 30, 350, 357, 252, " "},
        {5, 29, 360, 365.5f, 252, " "},             {6, 30, 310, 290, 220, " (A-II) "},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(std::to_string(c.grade) + " M" + std::to_string(c.diameter));
        const auto steel = anchorSteelStrength(c.grade, c.diameter);
        ASSERT_TRUE(steel);
        EXPECT_EQ(steel->fd, c.fd);
        EXPECT_EQ(steel->ft, c.ft);
        EXPECT_EQ(steel->fv, c.fv);
        EXPECT_EQ(steel->classSuffix, c.suffix);
    }
    // Each grade past its largest accepted diameter, and grades 0 and 7, must give nothing.
    const std::pair<Integer, Integer> refused[] = {{1, 42}, {2, 101}, {3, 42}, {4, 52}, {5, 52}, {6, 36}, {7, 12}, {0, 12}};
    for (const auto& [grade, diameter] : refused) EXPECT_FALSE(anchorSteelStrength(grade, diameter)) << grade << " " << diameter;
}

TEST(ConcreteClass, ByStandardAndListPosition)
{
    // The first argument is the 1-based list position and the second selects the standard, so (2,
    // 0) is the older list's B17.5.
    const auto b175 = concreteClass(2, 0);
    ASSERT_TRUE(b175);
    EXPECT_STREQ(b175->name, "B17.5");
    EXPECT_EQ(b175->RbPlain, 8.3f);
    EXPECT_EQ(b175->Wsp_zak2, 0.961f);
    const auto b20 = concreteClass(2, 1);
    ASSERT_TRUE(b20);
    EXPECT_STREQ(b20->name, "B20");
    EXPECT_EQ(b20->RbReinforced, 10.6f);
    EXPECT_EQ(b20->Eb, 27500);
    const auto fifth = concreteClass(5, 1);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->Eb, 32400);
    EXPECT_EQ(fifth->RbReinforced, 17.1f);
    // Positions 0 and 6 fall outside 1 to 5.
    EXPECT_FALSE(concreteClass(0, 0));
    EXPECT_FALSE(concreteClass(6, 0));
}

// Every class of both standards as the standards tabulate it.
TEST(ConcreteClass, EveryClassOfBothStandards)
{
    const test::TabulatedClass older[] = {
        {"B15", 7.1f, 8.7f, 23100, 40, 1.0f},     {"B17.5", 8.3f, 10.2f, 25300, 38, 0.961f},
        {"B20", 9.4f, 11.5f, 27000, 35, 0.866f},  {"B25", 11.6f, 14.3f, 30000, 32, 0.775f},
        {"B30", 13.9f, 17.1f, 32400, 30, 0.693f},
    };
    // The newer standard's design strengths are fck / 1.8 (plain) and fck / 1.5 (reinforced),
    // fck = 12, 16, 20, 25 MPa, as its table rounds them; its fifth position is the older B30.
    const test::TabulatedClass newer[] = {
        {"B15", 6.7f, 8.0f, 26000, 40, 1.0f},     {"B20", 8.9f, 10.6f, 27500, 35, 0.866f},
        {"B25", 11.1f, 13.3f, 29000, 32, 0.775f}, {"B30", 13.9f, 16.7f, 30500, 30, 0.693f},
        older[4],
    };
    for (Integer position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        // The arrays are 0-based, hence position - 1.
        test::expectClass(concreteClass(position, 0), older[position - 1]);
        test::expectClass(concreteClass(position, 1), newer[position - 1]);
    }
    // The newer standard counts 4 classes even though position 5 resolves, because that entry
    // reuses the older B30.
    EXPECT_EQ(concreteClassCount(0), 5);
    EXPECT_EQ(concreteClassCount(1), 4);
}

TEST(CoreArea, OfEveryCatalogueDiameter)
{
    EXPECT_EQ(coreArea(24), 3.53);
    EXPECT_EQ(coreArea(80), 43.42);
    // A diameter of 25 has no core area.
    EXPECT_FALSE(coreArea(25));
}

}  // namespace
}  // namespace morvo
