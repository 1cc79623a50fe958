#include "common/messages.h"
#include "detail/grub_bla.h"
#include "support/fixed_lists.h"
#include "support/format_locale_guard.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

using test::readBytes;
using test::writeBytes;

constexpr int kSt0S = 0, kSt3 = 1, k18G2 = 3, kUserSteel = 5;

class PlateDialog : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    PlateDialog()
    {
        for (int i = 1; i <= Grub_bla::kSketches; ++i) {
            writeBytes(dir / ("Grbla" + std::to_string(i) + ".bmp"), "drawing " + std::to_string(i));
            drawings.add(dir / ("Grbla" + std::to_string(i) + ".bmp"));
        }
        // The most loaded bolt of the last calculation: M24 with 123.45 kN.
        k.Nr_max_S = 3;
        k.Sr_fi[3] = 24;
        k.Max_S = -123.45f;
        k.Max_sigb = 4;
        for (int i = 1; i <= MorvoK::kLanguageLines; ++i) k.Teksty[i] = "<" + std::to_string(i) + ">";
    }

    Grub_bla& open()
    {
        dialog = std::make_unique<Grub_bla>(k, forms, drawings, scratch, dir.path());
        dialog->Show();
        dialog->activate();
        return *dialog;
    }

    void chooseSteel(int entry) { dialog->choose(dialog->cmbStalb, entry); }

    // Shows the button's page, types the fields and presses the button.
    void compute(CommandButton& button, std::initializer_list<std::pair<TextBox*, const char*>> fields)
    {
        dialog->selectTab(dialog->SSTab1, static_cast<Integer>(button.Page));
        for (const auto& [box, text] : fields) dialog->edit(*box, text);
        dialog->click(button);
    }

    // Case 1 with bs = 120 and ca = 60 mm; case 5.2 with b = 290, a = 200, c = 100 mm and 40 kN.
    void case1(const char* S)
    {
        Grub_bla& d = *dialog;
        compute(d.cmdOblicz1, {{&d.Text1[0], "120"}, {&d.Text2[0], "60"}, {&d.Text3[0], S}});
    }
    void case51(const char* b, const char* a, const char* c, const char* S)
    {
        Grub_bla& d = *dialog;
        compute(d.cmdOblicz51, {{&d.Text1[4], b}, {&d.Text2[5], a}, {&d.Text2[6], c}, {&d.Text3[6], S}});
    }
    void case52()
    {
        Grub_bla& d = *dialog;
        compute(d.cmdOblicz52, {{&d.Text1[5], "290"}, {&d.Text2[8], "200"}, {&d.Text2[7], "100"}, {&d.Text3[7], "40"}});
    }

    // Cases 3.1 and 3.2 with l x b and sigma 4 MPa; case 4 HEB 400 with sigma 6 MPa.
    void case31(const char* l, const char* b)
    {
        Grub_bla& d = *dialog;
        compute(d.cmdOblicz31, {{&d.Text1[1], l}, {&d.Text2[2], b}, {&d.Text3[3], "4"}});
    }
    void case32(const char* l, const char* b)
    {
        Grub_bla& d = *dialog;
        compute(d.cmdOblicz32, {{&d.Text1[2], l}, {&d.Text2[3], b}, {&d.Text3[4], "4"}});
    }
    void case4()
    {
        dialog->selectTab(dialog->SSTab1, static_cast<Integer>(dialog->cmdOblicz4.Page));
        dialog->choose(dialog->cmbProfil, 20);
        compute(dialog->cmdOblicz4, {{&dialog->Text3[2], "6"}});
    }

    std::vector<std::string> block() const
    {
        return {k.Linie_blachy.begin(), k.Linie_blachy.begin() + k.Ile_blachy + 1};
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    MorvoK k;
    ImageList drawings;
    std::array<PictureBox, Grub_bla::kSketches> scratch;
    std::unique_ptr<Grub_bla> dialog;
};

// The plate steel and the profile lists take no typed text: a result stands beside the grade
// it was computed with.
TEST_F(PlateDialog, TheListsOfferOnlyTheirEntries)
{
    open();
    chooseSteel(kSt3);
    test::expectListsRefuseTypedText(*dialog);
}

TEST_F(PlateDialog, OpensWithTheResultsOfTheLastCalculation)
{
    k.Ile_blachy = 9;
    k.Sb_jest = true;
    k.Blacha_t.fill(17);
    Grub_bla& d = open();
    EXPECT_EQ(k.Ile_blachy, 0);
    EXPECT_FALSE(k.Sb_jest);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(k.Blacha_t[slot], 0) << slot;
    for (const Label& result : d.Label8) EXPECT_FALSE(result.Visible);
    EXPECT_EQ(d.Text1[0].Text, "144");  // bs = 6 d
    EXPECT_EQ(d.Text2[1].Text, "144");  // L = 6 d
    EXPECT_EQ(d.Text2[0].Text, "72");   // ca = 3 d
    for (int i : {0, 6, 7}) EXPECT_EQ(d.Text3[i].Text, " 123.5") << i;
    for (int i : {1, 2, 3, 4, 5, 8}) EXPECT_EQ(d.Text3[i].Text, "4.0") << i;
    for (int i : {1, 2, 3, 4, 5}) EXPECT_EQ(d.Text1[i].Text, "") << i;
    EXPECT_EQ(d.Text4.Text, "0");
    EXPECT_FALSE(d.Text4.Visible || d.Label10[0].Visible || d.Label10[1].Visible);
    EXPECT_EQ(d.cmbStalb.ListCount(), 6);
    EXPECT_EQ(d.cmbStalb.List()[5], "inna stal");
    EXPECT_EQ(d.cmbStalb.ListIndex(), -1);
    EXPECT_EQ(d.cmbProfil.ListCount(), 25);
    EXPECT_EQ(d.cmbProfil.List()[20], "HEB 400");
    for (int i = 0; i < Grub_bla::kSketches; ++i) EXPECT_EQ(d.Picture1[i].Picture, drawings.ListImages(i + 1)) << i;
    EXPECT_EQ(d.ActiveControl(), &d.cmbStalb);
    d.selectTab(d.SSTab1, 3);
    EXPECT_EQ(d.ActiveControl(), &d.cmbProfil);
}

// A force of a thousand kN or more opens in digit groups, which the case reads back.
TEST_F(PlateDialog, AnOpeningForceInDigitGroupsIsReadBack)
{
    k.Max_S = -1234.5f;
    Grub_bla& d = open();
    EXPECT_EQ(d.Text3[0].Text, "1 234.5");
    chooseSteel(kSt3);
    compute(d.cmdOblicz1, {{&d.Text1[0], "400"}, {&d.Text2[0], "60"}});
    EXPECT_EQ(k.Blacha_t[1], 66);  // 2.2 sqrt(1 234 500 * 60 / (205 * 400)) = 66.1 mm
    EXPECT_TRUE(messages.allShown());
}

TEST_F(PlateDialog, ACaseGivesItsResultAndTheLargestBecomesTheAcceptedThickness)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case1("50");
    EXPECT_EQ(k.Blacha_t[1], 24);
    EXPECT_TRUE(d.Label8[0].Visible);
    EXPECT_EQ(d.Label8[0].Caption, "Wymagana grubość blachy (1) = 24 mm");
    EXPECT_EQ(d.Text4.Text, "24");
    EXPECT_TRUE(d.Text4.Visible && d.Label10[0].Visible && d.Label10[1].Visible);

    case32("300", "300");  // 30.13 mm; the label names slot 5
    EXPECT_EQ(d.Label8[4].Caption, "Wymagana grubość blachy (5) = 30 mm");
    EXPECT_EQ(d.Text4.Text, "30");
    case1("40");  // 21.7 mm: smaller, the accepted thickness stays
    EXPECT_EQ(k.Blacha_t[1], 22);
    EXPECT_EQ(d.Text4.Text, "30");
    EXPECT_TRUE(messages.allShown());
}

TEST_F(PlateDialog, RefusedInputsStopTheCaseWithoutAResult)
{
    Grub_bla& d = open();
    messages.expect("Musisz określić gatunek stali");
    case1("50");
    messages.expect("Musisz wybrać gatunek stali");
    compute(d.cmdOblicz2, {});
    chooseSteel(kSt3);
    messages.expect(kNotANumber);
    case1("pięćdziesiąt");
    EXPECT_EQ(d.Text3[0].Text, "pięćdziesiąt");  // kept for the user to correct
    messages.expect("Musisz okreslić długość podpartego fragmentu blachy!");
    case32("-100", "-150");
    messages.expect("Musisz okreslić siłę w kotwie!");
    case1("-50");
    EXPECT_EQ(k.Blacha_t[1], 0);
    EXPECT_EQ(k.Blacha_t[5], 0);
    EXPECT_FALSE(d.Label8[0].Visible);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr");
    EXPECT_EQ(messages.shown()[2].icon, MsgIcon::None);  // not a number: a plain box
}

TEST_F(PlateDialog, ALengthBelowTheWidthExchangesTheTwoFields)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    messages.expect("Długośc fragmentu blachy musi być większa od szerokości!");
    case31("300", "400.4");
    EXPECT_EQ(d.Text1[1].Text, "400.4");
    EXPECT_EQ(d.Text2[2].Text, "300");
    EXPECT_EQ(k.Blacha_t[3], 0);
    EXPECT_TRUE(d.cmdOblicz4.Enabled);
    d.click(d.cmdOblicz31);
    EXPECT_EQ(k.Blacha_t[3], 27);  // 400 x 300
    EXPECT_TRUE(messages.allShown());
}

TEST_F(PlateDialog, SupportedPartsAndTheColumnCaseExcludeEachOther)
{
    Grub_bla& d = open();
    chooseSteel(kSt0S);
    messages.expect("Dla stali St0 max. grubość elementu wynosi 40 mm");
    compute(d.cmdOblicz32, {{&d.Text1[2], "600"}, {&d.Text2[3], "600"}, {&d.Text3[4], "10"}});  // 103 mm
    EXPECT_FALSE(d.cmdOblicz4.Enabled);  // even though the thickness was refused
    EXPECT_FALSE(d.Label8[4].Visible);
    case31("400", "300");
    d.selectTab(d.SSTab1, static_cast<Integer>(d.cmdAnulujto[2].Page));
    d.click(d.cmdAnulujto[2]);  // case 3.1 discarded, case 3.2 holds nothing
    EXPECT_TRUE(d.cmdOblicz4.Enabled);

    case32("300", "300");
    case31("400", "300");
    d.selectTab(d.SSTab1, static_cast<Integer>(d.cmdAnulujto[2].Page));
    d.click(d.cmdAnulujto[2]);
    EXPECT_FALSE(d.cmdOblicz4.Enabled);  // case 3.2 still holds a result
    d.selectTab(d.SSTab1, static_cast<Integer>(d.cmdAnulujto[4].Page));
    d.click(d.cmdAnulujto[4]);
    EXPECT_TRUE(d.cmdOblicz4.Enabled);

    case4();  // 1.7 sqrt(6 * 400 * 300 / (7.4 * 175)) = 40.1 mm: the grade's limit itself
    EXPECT_EQ(k.Blacha_t[4], 40);
    EXPECT_FALSE(d.cmdOblicz31.Enabled || d.cmdOblicz32.Enabled || d.cmdOblicz33.Enabled);
    d.selectTab(d.SSTab1, static_cast<Integer>(d.cmdAnulujto[3].Page));
    d.click(d.cmdAnulujto[3]);
    EXPECT_TRUE(d.cmdOblicz31.Enabled && d.cmdOblicz32.Enabled && d.cmdOblicz33.Enabled);
    // the only result discarded: nothing accepted
    EXPECT_EQ(d.Text4.Text, "0");
    EXPECT_FALSE(d.Text4.Visible || d.Label10[0].Visible);
    messages.expect("Musisz sprawdzić chociaż jeden warunek\r\ni podać przyjętą grubość blachy");
    d.click(d.cmdOK);
    EXPECT_FALSE(d.unloaded());
    EXPECT_EQ(k.Ile_blachy, 0);
    EXPECT_TRUE(messages.allShown());
}

TEST_F(PlateDialog, ThickPlatesOfTheLowAlloyGradesAreScaled)
{
    Grub_bla& d = open();
    chooseSteel(k18G2);
    case4();  // 1.7 sqrt(6 * 400 * 300 / (7.4 * 295)) = 30.9 mm, beyond 30 mm: scaled by 295 / 285 to 32.0
    EXPECT_EQ(k.Blacha_t[4], 32);
    EXPECT_EQ(d.Label8[3].Caption, "Wymagana grubość blachy (4) = 32 mm");
}

TEST_F(PlateDialog, OkWritesTheBlockOfTheReportedCasesAndSavesTheirSketches)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case1("50");
    case52();
    writeBytes(dir / "Szkic52.bmp", "an older sketch");
    d.click(d.cmdOK);
    EXPECT_TRUE(d.unloaded());
    EXPECT_EQ(k.Ile_blachy, 12);
    const std::vector<std::string> expected = {
        "\r\n",
        "<35>24 mm<36>St3SX,St3SY,St3S,St3V,St3W",
        "\r\n",
        "<37><59>",
        "<38>50 kN<39>60 mm",
        "<40>120 mm",
        "<41>24 mm",
        "<60>B.3",
        "<65>3<62><59>",
        "<38>40 kN<63>100<64>",
        "<57> (2a x b) 400 x 290 mm",
        "<41>10 mm",
        "",
    };
    EXPECT_EQ(block(), expected);
    EXPECT_EQ(scratch[0].Picture, drawings.ListImages(1));
    EXPECT_EQ(scratch[1].Picture, drawings.ListImages(7));
    EXPECT_EQ(readBytes(dir / "Szkic1.bmp"), "drawing 1");
    EXPECT_EQ(readBytes(dir / "Szkic52.bmp"), "drawing 7");
    EXPECT_FALSE(std::filesystem::exists(dir / "Szkic2.bmp"));
}

TEST_F(PlateDialog, ATypedAcceptedThicknessStandsUntilALargerResult)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    compute(d.cmdOblicz2, {{&d.Text2[1], "75"}, {&d.Text3[1], "5"}, {&d.Text3[8], "2"}});  // 18.1 mm
    ASSERT_EQ(d.Text4.Text, "18");
    d.edit(d.Text4, "25");
    case32("301.5", "300.5");  // whole millimetres, halves to even: 302 x 300, 30.4 mm
    EXPECT_EQ(d.Text4.Text, "30");
    d.edit(d.Text4, "32,5");
    d.click(d.cmdOK);
    ASSERT_EQ(k.Ile_blachy, 2 + 4 + 5);
    EXPECT_EQ(k.Linie_blachy[1], "<35>32.5 mm<36>St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(k.Linie_blachy[4], "<43>5 ...2 MPa");
    EXPECT_EQ(k.Linie_blachy[5], "<44>75 mm");
    EXPECT_EQ(k.Linie_blachy[7], "<55>3 <56>");
    EXPECT_EQ(k.Linie_blachy[10], "<57>302 x 300 mm");
}

TEST_F(PlateDialog, AnAcceptedThicknessThatIsNotANumberIsTold)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case1("50");
    d.edit(d.Text4, "dwa");
    messages.expect(kNotANumber);
    case52();
    EXPECT_EQ(k.Blacha_t[8], 10);  // the result stands, the typed text too
    EXPECT_EQ(d.Text4.Text, "dwa");
    messages.expect(kNotANumber);
    d.click(d.cmdOK);
    EXPECT_FALSE(d.unloaded());
    EXPECT_TRUE(messages.allShown());
}

// Cases 5.1 (38 mm) and 4 stand while the focus passes through the grade list without a change.
TEST_F(PlateDialog, FocusThroughTheGradeListKeepsTheResults)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case51("130", "90", "100", "450");
    case4();
    ASSERT_EQ(k.Blacha_t[7], 38);
    ASSERT_GT(k.Blacha_t[4], 0);
    d.SetFocus(d.cmbStalb);
    d.SetFocus(d.Text4);
    chooseSteel(kSt3);
    d.SetFocus(d.Text4);
    EXPECT_EQ(k.Blacha_t[7], 38);
    EXPECT_TRUE(d.Label8[6].Visible && d.Label8[3].Visible);
    d.click(d.cmdOK);
    ASSERT_EQ(k.Ile_blachy, 2 + 4 + 5);
    EXPECT_EQ(k.Linie_blachy[1], "<35>38 mm<36>St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(k.Linie_blachy[7], "<60>B.2");
    EXPECT_EQ(k.Linie_blachy[11], "<41>38 mm");
}

// Case 5.1 gives 38 mm of St3 and 33 mm of 18G2: 2.2 sqrt(450 000 / (fd eta)), eta = 7.2175
// between the curves 1.2 (6.56) and 1.4 (7.875) at a/c = 0.9; of 18G2 31.98 mm, beyond 30 mm,
// times 295 / 285 is 33.1 mm.
TEST_F(PlateDialog, AnotherCatalogueGradeClearsEveryResultAndTheAcceptedThickness)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case51("130", "90", "100", "450");
    ASSERT_EQ(d.Text4.Text, "38");
    chooseSteel(k18G2);
    d.SetFocus(d.cmdOK);
    EXPECT_EQ(k.Blacha_t[7], 0);
    EXPECT_FALSE(d.Label8[6].Visible);
    EXPECT_EQ(d.Text4.Text, "0");
    EXPECT_FALSE(d.Text4.Visible || d.Label10[0].Visible || d.Label10[1].Visible);
    messages.expect("Musisz sprawdzić chociaż jeden warunek\r\ni podać przyjętą grubość blachy");
    d.click(d.cmdOK);
    EXPECT_EQ(k.Ile_blachy, 0);
    case51("130", "90", "100", "450");
    EXPECT_EQ(d.Text4.Text, "33");
    d.click(d.cmdOK);
    EXPECT_EQ(k.Linie_blachy[1], "<35>33 mm<36>18G2,18G2A");
    EXPECT_TRUE(messages.allShown());
}

// A case computed again clears its old result first; the accepted thickness is then taken again
// from the results that remain. Case 5.1 of 450 kN gives 38 mm, of 200 kN
// 2.2 sqrt(200 000 / (205 * 7.2175)) = 25.6 mm.
TEST_F(PlateDialog, AResultComputedAgainLeavesTheAcceptedThicknessToTheResultsShown)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case1("50");
    case51("130", "90", "100", "450");
    ASSERT_EQ(d.Text4.Text, "38");
    messages.expect("Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>3.2)!");
    case51("400", "90", "100", "450");
    EXPECT_EQ(d.Text4.Text, "24");
    EXPECT_TRUE(d.Text4.Visible);
    case51("130", "90", "100", "200");
    EXPECT_EQ(d.Text4.Text, "26");
    messages.expect("Musisz okreslić siłę w kotwie!");
    case1("0");
    EXPECT_EQ(d.Text4.Text, "26");
    EXPECT_TRUE(messages.allShown());
}

// A slot cleared by a refused computation loses its label with its result.
TEST_F(PlateDialog, ARefusedCheckTakesTheOldResultLabelAway)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case51("130", "90", "100", "450");
    ASSERT_EQ(d.Label8[6].Caption, "Wymagana grubość blachy (7) = 38 mm");
    messages.expect("Morvo za blisko podparcia - poza zakresem ważności wzoru (b/c>3.2)!");
    case51("400", "90", "100", "450");
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Blacha_t[7], 0);
    EXPECT_FALSE(d.Label8[6].Visible);
    // A new computation after the refusal stands as before.
    case51("130", "90", "100", "450");
    EXPECT_EQ(k.Blacha_t[7], 38);
    EXPECT_TRUE(d.Label8[6].Visible);
}

// b/c = 2.8 lies on a curve of chart B.2: curve 2.8 alone gives eta 12.18 at a/c 1.5 (between
// 12.3 at 1.4 and 12.06 at 1.6); t = 2.2 sqrt(1000 * 40 / (205 * 12.18)) = 8.81 mm.
TEST_F(PlateDialog, AWidthOnAChartCurveTakesThatCurveAlone)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case51("280", "150", "100", "40");
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Blacha_t[7], 9);
    d.click(d.cmdOK);
    EXPECT_EQ(k.Linie_blachy[1], "<35>9 mm<36>St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(k.Linie_blachy[6], "<57> (2a x b) 300 x 280 mm");
    EXPECT_EQ(k.Linie_blachy[7], "<41>9 mm");
}

TEST_F(PlateDialog, CancellingWritesNothingAndTheNextOpeningStartsAfresh)
{
    Grub_bla& d = open();
    chooseSteel(kSt3);
    case1("50");
    d.click(d.cmdAnuluj);
    EXPECT_TRUE(d.unloaded());
    EXPECT_EQ(k.Ile_blachy, 0);
    Grub_bla& again = open();
    EXPECT_EQ(k.Blacha_t[1], 0);
    EXPECT_FALSE(again.Label8[0].Visible);
    EXPECT_EQ(again.Text3[0].Text, " 123.5");
}

TEST_F(PlateDialog, TheUserGradeIsAskedForAndForgottenWhenItRefusesAThickness)
{
    const auto confirm = [](const char* name, const char* fd, const char* limit) {
        return [=](Form& form) {
            auto& steel = dynamic_cast<KGM8b&>(form);
            steel.edit(steel.Text1, name);
            steel.edit(steel.Text2[0], fd);
            steel.edit(steel.Text2[1], limit);
            steel.click(steel.cmdOK);
        };
    };
    Grub_bla& d = open();
    display.expectModal("KGM8b", confirm("S355", "305", "25"));
    chooseSteel(kUserSteel);
    d.SetFocus(d.Text4);
    case1("50");  // 2.2 sqrt(3 000 000 / (305 * 120)) = 19.9 mm
    EXPECT_EQ(k.Blacha_t[1], 20);
    case32("300", "300");  // 0.719 * 300 * sqrt(4 / 305) = 24.7 mm, within the grade's 25 mm
    EXPECT_EQ(k.Blacha_t[5], 25);
    messages.expect("Dla stali S355max. grubość elementu wynosi25 mm");
    compute(d.cmdOblicz32, {{&d.Text1[2], "400"}, {&d.Text2[3], "400"}, {&d.Text3[4], "4"}});  // 32.9 mm
    EXPECT_EQ(k.Blacha_t[5], 0);
    EXPECT_FALSE(k.Sb_jest);

    display.expectModal("KGM8b", [](Form& form) { form.click(dynamic_cast<KGM8b&>(form).cmdCancel); });
    messages.expect("Musisz okreslić stal dla blachy");
    case1("50");
    EXPECT_EQ(k.Blacha_t[1], 0);

    display.expectModal("KGM8b", confirm("S355", "305", "25"));
    case1("50");
    d.click(d.cmdOK);
    // The 25 mm of case 3.2 went with its refused result.
    EXPECT_EQ(k.Linie_blachy[1], "<35>20 mm<36>S355 (fd = 305.0 MPa)");
    EXPECT_TRUE(display.allShown());
    EXPECT_TRUE(messages.allShown());
}

// The block names the grade the results were computed with, not a user grade confirmed before.
TEST_F(PlateDialog, ACatalogueGradeAfterTheUserGradeIsTheOneReported)
{
    Grub_bla& d = open();
    display.expectModal("KGM8b", [](Form& form) {
        auto& steel = dynamic_cast<KGM8b&>(form);
        steel.edit(steel.Text1, "S355");
        steel.edit(steel.Text2[0], "305");
        steel.edit(steel.Text2[1], "40");
        steel.click(steel.cmdOK);
    });
    chooseSteel(kUserSteel);
    d.selectTab(d.SSTab1, 0);
    chooseSteel(kSt0S);
    case1("50");  // with fd = 175: 26.3 mm
    EXPECT_EQ(k.Blacha_t[1], 26);
    d.click(d.cmdOK);
    EXPECT_EQ(k.Linie_blachy[1], "<35>26 mm<36>St0S");
    EXPECT_TRUE(display.allShown());
}

TEST_F(PlateDialog, AnArithmeticFailureEndsOnlyTheCase)
{
    Grub_bla& d = open();
    // A user grade with a negative strength, which its dialog no longer accepts.
    k.Sb_jest = true;
    k.Sb_nazwa = "S355";
    k.Sb_fd = -305;
    k.Sb_tmax = 25;
    chooseSteel(kUserSteel);
    messages.expect("!!!!5");  // the square root of a negative quantity
    case1("50");
    EXPECT_EQ(k.Blacha_t[1], 0);
    EXPECT_FALSE(d.unloaded());
    EXPECT_TRUE(messages.allShown());
}

}  // namespace
}  // namespace morvo
