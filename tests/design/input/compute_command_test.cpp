/*
 * Drives the main form's compute button from end to end through the Morvo3Test fixture. Each test
 * fills form fields and the bolt arrays of k, then clicks cmdOblicz. It then inspects the expected
 * message boxes, the resultsOpened counter, the sketch file morvorob.bmp and the record k. Each
 * message must be registered with messages.expect before the click, and allShown confirms
 * afterwards that each one appeared. Table-driven tests call SetUp again for every row so each row
 * starts from the same valid input.
 */
#include "morvo3_fixture.h"

#include "common/messages.h"
#include "input/bolt_layout.h"

#include <filesystem>
#include <functional>

namespace morvo {
namespace {

using test::Morvo3Test;

// Standard 1, B20, St3S, reinforced footing, a 1200 x 1000 mm plate with four M24 bolts at
// x = ±500, y = ±400 mm, one load case N = 200 kN, M1 = 150 kNm, M2 = 30 kNm.
class Compute : public Morvo3Test {
protected:
    // Resets k and resultsOpened before start(), so a repeated call from a table row drops
    // whatever an earlier row changed.
    void SetUp() override
    {
        k = MorvoK();
        resultsOpened = 0;
        writeLanguage("Morvopl.txt");
        start();
        form->Text3.Text = "1200";
        form->Text4.Text = "1000";
        morvo::addBolts(k, BoltPattern::Four, 500, 400, 24);
        setLoads(0, {"200", "150", "30", "0", "0"});
    }

    // The five texts go, in order, to N, M1, M2, Vx and Vy of load row `row`, which is case row +
    // 1.
    void setLoads(int row, const std::array<std::string, 5>& loads)
    {
        form->Text6[row].Text = loads[0];
        form->Text7[row].Text = loads[1];
        form->Text8[row].Text = loads[2];
        form->Text5[row].Text = loads[3];
        form->Text10[row].Text = loads[4];
    }

    // Moves focus to Text1 after changing it. The refused-input table also covers a count set
    // without this step.
    void setCaseCount(const std::string& count)
    {
        form->Text1.Text = count;
        form->SetFocus(form->Text1);
    }

    void compute() { form->click(form->cmdOblicz); }
};

TEST_F(Compute, ASolvedComputationOpensTheResults)
{
    compute();
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "morvorob.bmp"));
    EXPECT_EQ(k.Liczba_przyp, 1);
    EXPECT_EQ(k.Klasa_bet, "B20");
    EXPECT_EQ(k.Typ_stopy, 1);
    EXPECT_FLOAT_EQ(k.Rb, 10.6f);
    EXPECT_EQ(k.Klasa_stali, " (A-I) ");
    EXPECT_EQ(k.Stal_fd, 205);
    EXPECT_EQ(k.Fi_max, 24);
    EXPECT_EQ(k.Sr_As[3], 3.53);
    // Slot 1 holds case 1 with each load times 10, for example N = 200 → 2000 and M1 = 150 → 1500,
    // while slot 0 stays zero.
    EXPECT_EQ(k.Tab_obc[1], (std::array<Single, 6>{0, 2000, 1500, 300, 0, 0}));
    EXPECT_EQ(k.Typ_orient[1], 1);
    EXPECT_EQ(k.Koniec_wyn[1], 3);
    EXPECT_TRUE(k.Wynik_jest);
    EXPECT_TRUE(k.Sruby_ok);
}

TEST_F(Compute, ChecksTheInputInOrderAndStopsAtTheFirstError)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
        const char* title;
    };
    // Each row breaks exactly one rule of the valid SetUp input, so the message shown is that
    // rule's own. General fields report under the title "Morvo 2005 Pr", and load values under
    // "Schemat nr i" for case i.
    const Case cases[] = {
        {"no bolts", [this] { removeAllBolts(k); }, "Musisz okreslić położenie i średnicę śrub kotwiących",
         "Morvo 2005 Pr"},
        {"plate length not a number", [this] { form->Text3.Text = "12o0"; }, kNotANumber, "Morvo 2005 Pr"},
        {"plate of no width", [this] { form->Text4.Text = "0"; },
         "Pole „Szerokość płyty (Ly) mm” przyjmuje wartości od 50 do 5000", "Morvo 2005 Pr"},
        {"width above length", [this] { form->Text4.Text = "1300"; },
         "Długość płyty musi być większa od szerokości", "Morvo 2005 Pr"},
        {"first page", [this] { form->txtNr_strony.Text = "pierwsza"; }, kNotANumber, "Morvo 2005 Pr"},
        {"n not positive", [this] { form->Text2.Text = "0"; }, "Pole „Es/Eb” przyjmuje wartości od 1 do 50",
         "Morvo 2005 Pr"},
        {"bolts too thick for the grade",
         [this] {
             // Steel list index 0 (St0S, as the last test uses it) together with a 42 mm bolt.
             form->cmbStal.setListIndex(0);
             k.Sr_fi[2] = 42;
         },
         "Norma nie przewiduje takich śrub", "Morvo 2005 Pr"},
        {"tension in case 2",
         [this] {
             // Raises the case count to 3 but makes case 2 tensile, so the title must name case 2.
             setCaseCount("3");
             setLoads(1, {"-5", "0", "0", "0", "0"});
         },
         "Program nie wykonuje obliczeń dla zakotwień rozciąganych", "Schemat nr 2"},
        {"no axial force", [this] { form->Text6[0].Text = "0"; },
         "Program nie wykonuje obliczeń dla siły N = 0", "Schemat nr 1"},
        {"a moment not a number", [this] { form->Text8[0].Text = "30 kNm"; }, kNotANumber, "Schemat nr 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the clean input, since the previous row's arrange left its change in the
        // fixture.
        SetUp();
        c.arrange();
        messages.expect(c.message);
        compute();
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(resultsOpened, 0);
        // A count of zero shows that the check stopped before any case was analysed.
        EXPECT_EQ(k.Ile_wyn, 0);  // no case was analysed
    }
}

// A refused input computes nothing: the results of the previous computation stay as they were.
TEST_F(Compute, RefusesValuesNoDesignHasAndKeepsThePreviousResults)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
        const char* title;
    };
    // Worked limits for the 1200 × 1000 plate. For M24, x may reach 600 - 12 = 588 and y may reach
    // 500 - 12 = 488; for M30, x may reach 600 - 15 = 585. With Lx = 1023, the limit becomes 511.5
    // - 12 = 499.5, so the bolt at x = 500 falls partly off. In the overlap row, bolt 5 at (530,
    // 400) with d = 56 lies 30 mm from bolt 1, which is less than 28 + 12 = 40.
    const Case cases[] = {
        {"plate length beyond the whole numbers", [this] { form->Text3.Text = "40000"; },
         "Pole „Długość płyty (Lx) mm” przyjmuje wartości od 50 do 5000", "Morvo 2005 Pr"},
        {"plate length too small", [this] { form->Text3.Text = "20"; },
         "Pole „Długość płyty (Lx) mm” przyjmuje wartości od 50 do 5000", "Morvo 2005 Pr"},
        {"plate width too large", [this] { form->Text3.Text = "5000"; form->Text4.Text = "5001"; },
         "Pole „Szerokość płyty (Ly) mm” przyjmuje wartości od 50 do 5000", "Morvo 2005 Pr"},
        {"no load case", [this] { setCaseCount("0"); },
         "Pole „Liczba przypadków obciążenia” przyjmuje wartości od 1 do 6", "Morvo 2005 Pr"},
        {"no load case, typed without leaving the field", [this] { form->Text1.Text = "0"; },
         "Pole „Liczba przypadków obciążenia” przyjmuje wartości od 1 do 6", "Morvo 2005 Pr"},
        {"a bolt outside the plate", [this] { morvo::addBolts(k, BoltPattern::One, 5000, 0, 24); },
         "Śruba nr 5 (M24) musi leżeć cała na płycie: jej współrzędna x musi wynosić od -588 do 588 mm.",
         "Morvo 2005 Pr"},
        {"a bolt half off the plate", [this] { morvo::addBolts(k, BoltPattern::One, 600, 0, 30); },
         "Śruba nr 5 (M30) musi leżeć cała na płycie: jej współrzędna x musi wynosić od -585 do 585 mm.",
         "Morvo 2005 Pr"},
        {"a bolt 1 mm past the plate's width", [this] { morvo::addBolts(k, BoltPattern::One, 0, -489, 24); },
         "Śruba nr 5 (M24) musi leżeć cała na płycie: jej współrzędna y musi wynosić od -488 do 488 mm.",
         "Morvo 2005 Pr"},
        {"a plate narrower than a bolt", [this] { form->Text4.Text = "60"; k.Sr_fi[1] = 80; },
         "Śruba nr 1 (M80) nie mieści się na płycie: jej średnica jest większa od Ly = 60 mm.", "Morvo 2005 Pr"},
        {"a plate whose new length leaves a bolt partly off it", [this] { form->Text3.Text = "1023"; },
         "Śruba nr 1 (M24) musi leżeć cała na płycie: jej współrzędna x musi wynosić od -499.5 do 499.5 mm.",
         "Morvo 2005 Pr"},
        // The dialogs refuse such a layout; the computation does too, however the layout came about.
        {"a bolt on another", [this] { morvo::addBolts(k, BoltPattern::One, 530, 400, 56); },
         "Śruba nr 5 nachodziłaby na śrubę nr 1: odległość ich środków jest mniejsza od sumy promieni.",
         "Morvo 2005 Pr"},
        {"first page 0", [this] { form->txtNr_strony.Text = "0"; },
         "Pole „Numer pierwszej strony obliczeń” przyjmuje wartości od 1 do 9999", "Morvo 2005 Pr"},
        {"first page 10000", [this] { form->txtNr_strony.Text = "10000"; },
         "Pole „Numer pierwszej strony obliczeń” przyjmuje wartości od 1 do 9999", "Morvo 2005 Pr"},
        {"n of 1e30", [this] { form->Text2.Text = "1e30"; }, "Pole „Es/Eb” przyjmuje wartości od 1 do 50",
         "Morvo 2005 Pr"},
        {"N of 1e30", [this] { setLoads(0, {"1e30", "0", "0", "0", "0"}); },
         "Pole „N [kN]” przyjmuje wartości od 0 do 100000", "Schemat nr 1"},
        {"M1 of 1e30 in case 2",
         [this] {
             setCaseCount("2");
             setLoads(1, {"100", "1e30", "0", "0", "0"});
         },
         "Pole „M1 [kNm]” przyjmuje wartości od -100000 do 100000", "Schemat nr 2"},
        {"M2 below the range", [this] { form->Text8[0].Text = "-100001"; },
         "Pole „M2 [kNm]” przyjmuje wartości od -100000 do 100000", "Schemat nr 1"},
        {"Vx of 1e30", [this] { form->Text5[0].Text = "1e30"; },
         "Pole „Vx [kN]” przyjmuje wartości od -100000 do 100000", "Schemat nr 1"},
        {"Vy of -1e30", [this] { form->Text10[0].Text = "-1e30"; },
         "Pole „Vy [kN]” przyjmuje wartości od -100000 do 100000", "Schemat nr 1"},
        {"text that is no number", [this] { form->Text10[0].Text = "1e30e"; }, kNotANumber, "Schemat nr 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The first click must succeed so there are previous results for the refused click to
        // leave alone.
        compute();
        ASSERT_EQ(resultsOpened, 1);
        // Takes a copy of k and the sketch's bytes. The fields and the file compared below must
        // come out identical after the refused click.
        const MorvoK before = k;
        const std::string sketch = test::readBytes(dir / "morvorob.bmp");
        c.arrange();
        messages.expect(c.message);
        compute();
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(resultsOpened, 1);
        EXPECT_EQ(k.Ile_wyn, before.Ile_wyn);
        EXPECT_EQ(k.Linie_wyn, before.Linie_wyn);
        EXPECT_EQ(k.Tab_obc, before.Tab_obc);
        EXPECT_EQ(k.Obc_M1, before.Obc_M1);
        EXPECT_EQ(k.Lx_mm, before.Lx_mm);
        EXPECT_EQ(k.Strona, before.Strona);
        EXPECT_EQ(k.n_Eb, before.n_Eb);
        EXPECT_EQ(k.Max_S, before.Max_S);
        EXPECT_EQ(test::readBytes(dir / "morvorob.bmp"), sketch);
    }
}

// Every upper limit is accepted, and so is a width equal to the length (5000 × 5000), since the
// earlier refusal needed width above length.
TEST_F(Compute, RangeLimitsThemselvesAreAccepted)
{
    form->Text3.Text = "5000";
    form->Text4.Text = "5000";
    form->txtNr_strony.Text = "9999";
    form->Text2.Text = "50";
    setLoads(0, {"100000", "0", "0", "100000", "-100000"});
    compute();
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Lx_mm, 5000);
    EXPECT_EQ(k.Strona, 9999);
}

// Case 2 is read into Obc_N[2] = 150 before case 3 is refused. Even so, no case is analysed, as
// Ile_wyn shows.
TEST_F(Compute, ATensionCaseStopsAfterTheEarlierCasesWereRead)
{
    setCaseCount("3");
    setLoads(1, {"150", "10", "0", "0", "0"});
    setLoads(2, {"-1", "0", "0", "0", "0"});
    messages.expect("Program nie wykonuje obliczeń dla zakotwień rozciąganych");
    compute();
    EXPECT_EQ(messages.shown().back().title, "Schemat nr 3");
    EXPECT_EQ(k.Obc_N[2], 150);
    EXPECT_EQ(k.Ile_wyn, 0);
}

TEST_F(Compute, UserSteelConfirmedOrCancelled)
{
    // List index 6 opens the KGM8 dialog. Its behaviour is registered before each click, first to
    // cancel and then to confirm.
    form->cmbStal.setListIndex(6);
    display.expectModal("KGM8", [](Form& form) { form.click(static_cast<KGM8&>(form).cmdCancel); });
    messages.expect("Musisz określić stal dla śrub kotwiących");
    compute();
    EXPECT_EQ(resultsOpened, 0);

    display.expectModal("KGM8", [](Form& form) {
        auto& dialog = static_cast<KGM8&>(form);
        form.edit(dialog.Text1, "S355");
        // The first field's value, 305, becomes Stal_fd once confirmed.
        for (const auto& [field, value] : {std::pair{0, "305"}, {1, "36"}, {2, "490"}, {3, "355"}})
            form.edit(dialog.Text2[field], value);
        form.click(dialog.cmdOK);
    });
    compute();
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_TRUE(k.Su_jest);
    EXPECT_EQ(k.Stal_fd, 305);

    // Going back to list index 1 clears Su_jest and restores Stal_fd = 205, the same value as the
    // default run.
    form->cmbStal.setListIndex(1);
    compute();
    EXPECT_FALSE(k.Su_jest);  // the report shows the catalogue grade again
    EXPECT_EQ(k.Stal_fd, 205);
}

TEST_F(Compute, NoResultsWhenACaseHasNoSolution)
{
    removeAllBolts(k);
    // The load point beyond the plate and the one bolt in the corner towards it, touching both
    // edges (|x| + d/2 = Lx/2, |y| + d/2 = Ly/2, so it lies on the plate): no equilibrium.
    morvo::addBolts(k, BoltPattern::One, 588, 488, 24);
    // N = 1 with M1 = M2 = 100 puts the load far outside the plate. Two approximate-solution
    // messages then precede the final no-solution message, in that order.
    setLoads(0, {"1", "100", "100", "0", "0"});
    messages.expect("Brak ścisłego rozwiazania!\r\nRozwiązanie przybliżone.");
    messages.expect("Brak ścisłego rozwiazania!\r\nRozwiązanie przybliżone.");
    messages.expect("BRAK ROZWIĄZANIA\r\nZmodyfikuj nieco dane");
    compute();
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(resultsOpened, 0);
    // 58.8 cm is the 588 mm given, unchanged.
    EXPECT_FLOAT_EQ(k.Sr_x[1], 58.8f);  // no bolt is moved
}

// With St0S and all four bolts at 36 mm, the grade yields fd = 165, ft = 157.25 and fv = 141.75.
TEST_F(Compute, St0SWithItsThickerBoltBand)
{
    form->cmbStal.setListIndex(0);
    for (int i = 1; i <= 4; ++i) k.Sr_fi[i] = 36;
    compute();
    EXPECT_EQ(k.Stal_fd, 165);
    EXPECT_FLOAT_EQ(k.Stal_ft, 157.25f);
    EXPECT_FLOAT_EQ(k.Stal_fv, 141.75f);
    EXPECT_EQ(k.Klasa_stali, " (A-0) ");
}

}  // namespace
}  // namespace morvo
