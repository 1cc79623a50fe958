/*
 * Checks the concrete and steel choices on the main input form through the shared fixture. Each
 * test writes a language file, starts the form, and drives it with tab selections, clicks and
 * focus moves. It then reads the shared state k and the form's fields. A parameterised suite walks
 * every class of both standards, checking the class number, Eb and the computed ratio with its
 * shown text. Other tests cover a given ratio confirmed through the MorvoPon dialog, the steel
 * grade taken on leaving its box, and both lists refusing typed text.
 */
#include "morvo3_fixture.h"
#include "support/fixed_lists.h"

#include "input/settings_file.h"

namespace morvo {
namespace {

using test::Morvo3Test;

// One row of the class table: the Norma option to click, the 1-based position in the class list,
// the expected entry text, Eb, the computed n and n as the field shows it.
struct ClassCase {
    Integer norma;
    Integer position;
    const char* name;
    Single Eb;
    Single n;
    const char* shown;
};

class ChoosingTheConcrete : public Morvo3Test, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ChoosingTheConcrete, SetsEbAndTheComputedRatioWhenTheClassBoxLosesTheFocus)
{
    const ClassCase& c = GetParam();
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    f.selectTab(f.SSTab1, 0);
    f.click(f.Norma[c.norma]);
    f.selectTab(f.SSTab1, 1);
    // choose takes a 0-based list index, so position 1 picks the first entry.
    f.choose(f.cmbBeton, static_cast<Integer>(c.position - 1));
    EXPECT_EQ(f.cmbBeton.Text(), c.name);
    // The class is only taken when the box loses the focus, so k is checked after leave and not
    // before.
    leave(f.cmbBeton);
    EXPECT_EQ(k.Nrbetonu, c.position);
    EXPECT_EQ(k.Eb, c.Eb);
    // n is compared as a float, while the shown text drops a trailing zero: 8.10 shows as "8.1".
    EXPECT_FLOAT_EQ(k.n_Eb, c.n);
    EXPECT_EQ(f.Text2.Text, c.shown);
}

// Standard 0 lists five classes including B17.5, standard 1 lists four; one class name has a
// different Eb per standard, e.g. B20 is 27000 under standard 0 and 27500 under standard 1.
INSTANTIATE_TEST_SUITE_P(Materials, ChoosingTheConcrete,
                         ::testing::Values(ClassCase{0, 1, "B15", 23100, 8.87f, "8.87"},
                                           ClassCase{0, 2, "B17.5", 25300, 8.10f, "8.1"},
                                           ClassCase{0, 3, "B20", 27000, 7.59f, "7.59"},
                                           ClassCase{0, 4, "B25", 30000, 6.83f, "6.83"},
                                           ClassCase{0, 5, "B30", 32400, 6.33f, "6.33"},
                                           ClassCase{1, 1, "B15", 26000, 7.88f, "7.88"},
                                           ClassCase{1, 2, "B20", 27500, 7.45f, "7.45"},
                                           ClassCase{1, 3, "B25", 29000, 7.07f, "7.07"},
                                           ClassCase{1, 4, "B30", 30500, 6.72f, "6.72"}));

TEST_F(Morvo3Test, AGivenRatioIsConfirmedEachTimeTheClassBoxLosesTheFocus)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    f.selectTab(f.SSTab1, 0);
    // The modal's answer, clicking cmdn[0], is queued before the click that opens the dialog.
    display.expectModal("MorvoPon", [](Form& pon) { pon.click(static_cast<MorvoPon&>(pon).cmdn[0]); });
    f.click(f.Wsp_n[1]);
    EXPECT_EQ(k.Tryb_n, 1);
    EXPECT_EQ(f.Text2.Text, "6.");
    EXPECT_EQ(f.SSTab1.Tab, 1);  // the form is activated again after the dialog

    // Each of the two focus losses of the class box opens the dialog again, and each is answered
    // with cmdn[1]; allShown below proves both appeared.
    for (int time = 0; time < 2; ++time) {
        display.expectModal("MorvoPon", [](Form& pon) {
            pon.click(static_cast<MorvoPon&>(pon).cmdn[1]);
        });
        f.SetFocus(f.cmbBeton);
        leave(f.cmbBeton);
    }
    EXPECT_TRUE(display.allShown());
    // 7.45 is the computed ratio of the default class, B20 under standard 1, as in the class
    // table.
    EXPECT_FLOAT_EQ(k.n_Eb, 7.45f);

    f.selectTab(f.SSTab1, 0);
    f.click(f.Wsp_n[1]);  // already selected: nothing
    f.click(f.Wsp_n[0]);
    EXPECT_EQ(k.Tryb_n, 0);
    EXPECT_EQ(f.Text2.Text, "7.45");
}

TEST_F(Morvo3Test, TheSteelBoxLosingTheFocusTakesTheChosenGrade)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    // Index 6 is the seventh and last steel grade, so the 1-based Nrstali becomes 7.
    f.choose(f.cmbStal, 6);
    leave(f.cmbStal);
    EXPECT_EQ(k.Nrstali, 7);
    // Text that is no entry of the list leaves the grade taken before, 7.
    f.edit(f.cmbStal, "coś innego");
    leave(f.cmbStal);
    EXPECT_EQ(k.Nrstali, 7);
}

// The steel and concrete lists take no typed text, so a box shows what is computed with.
TEST_F(Morvo3Test, TheListsOfferOnlyTheirEntries)
{
    writeLanguage("Morvopl.txt");
    test::expectListsRefuseTypedText(start());
}

}  // namespace
}  // namespace morvo
