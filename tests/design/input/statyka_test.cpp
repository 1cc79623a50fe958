/*
 * Drives the statics tool (StatykaS) through the fixture's scripted display, the way a user would.
 * Each load is picked by direction and kind, typed into the Obciazenie details dialog and added.
 * The test then checks the list text, the stored rows of k.Obc_T and k.Obc_A, and the five running
 * totals. Finishing goes through the Statyka_sch dialog, which writes the totals into a design
 * case of the input form as a new case, an addition or a replacement. A modal's handler must be
 * registered with expectModal before the click that opens it, and allShown confirms that it ran.
 */
#include "morvo3_fixture.h"

#include "common/messages.h"
#include "input/bolt_layout.h"
#include "input/statyka.h"

#include <filesystem>

namespace morvo {
namespace {

using test::Morvo3Test;

// One load as typed. direction indexes optTypObciaz (0 vertical, 1 along X, 2 along Y, going by
// the Hx and Hy item texts) and kind indexes optTypsily (0 force, 1 line load, 2 moment).
struct Load {
    int direction, kind;
    // For a vertical force Text2 holds the two offsets in mm, so 100 kN at 50 mm gives 5 kNm. For
    // a horizontal force Text2(0) is its height in m. For a line load Text1 holds the two
    // intensities and Text2 the two heights.
    std::array<const char*, 4> values;  // Text1(0), Text1(1), Text2(0), Text2(1); fields not offered are left
};

class Statics : public Morvo3Test {
protected:
    // Writes the language file before start(), then shows a fresh tool bound to the design data k
    // and the input form; calling SetUp again later starts over with a new tool.
    void SetUp() override
    {
        writeLanguage("Morvopl.txt");
        start();
        tool = std::make_unique<StatykaS>(k, services, *form, dir.path());
        display.show(*tool);
    }

    // Types the case count into the input form and leaves the field, which is when the form takes
    // it into k.Liczba_przyp.
    void setCaseCount(int count)
    {
        form->Text1.Text = std::to_string(count);
        leave(form->Text1);
        ASSERT_EQ(k.Liczba_przyp, count);
    }

    // The user chooses the direction and kind, opens the details, types and adds the load.
    void add(const Load& load)
    {
        // Direction is chosen first because it decides which kinds are enabled; for a vertical
        // load only kind 0 is left.
        tool->click(tool->optTypObciaz[load.direction]);
        tool->click(tool->optTypsily[load.kind]);
        // Registered before cmdDodaj opens the dialog. It types only the enabled fields, so an
        // entry for a field the load lacks is never typed, and cmdExit confirms.
        display.expectModal("Obciazenie", [load](Form& form) {
            auto& d = static_cast<Obciazenie&>(form);
            const std::array<TextBox*, 4> fields = {&d.Text1[0], &d.Text1[1], &d.Text2[0], &d.Text2[1]};
            for (int i = 0; i < 4; ++i)
                if (fields[i]->Enabled) d.edit(*fields[i], load.values[i]);
            d.click(d.cmdExit);
        });
        tool->click(tool->cmdDodaj);
        // Stops the test if the details dialog never opened.
        ASSERT_TRUE(display.allShown());
    }

    // Reads the five totals in the tool's order N, M1, M2, Vx, Vy by parsing the shown text, which
    // may carry a leading sign space or a thousands space such as "1 500.0".
    std::array<Single, 5> totals()
    {
        std::array<Single, 5> values{};
        for (int i = 0; i < 5; ++i) values[i] = shownNumber(tool->Text1[i].Text).value();
        return values;
    }

    // Finishes the list; the scheme dialog is answered by the user given.
    void finish(const std::function<void(Statyka_sch&)>& user)
    {
        // Registered before cmdZapisz because the scheme dialog opens modally from that click; the
        // caller's lambda must close it.
        display.expectModal("Statyka_sch", [user](Form& form) { user(static_cast<Statyka_sch&>(form)); });
        tool->click(tool->cmdZapisz);
        ASSERT_TRUE(display.allShown());
    }

    // One design case of the input form in the same order as totals(): Text6 N, Text7 M1, Text8
    // M2, Text5 Vx, Text10 Vy.
    std::array<std::string, 5> row(int index)
    {
        return {form->Text6[index].Text, form->Text7[index].Text, form->Text8[index].Text, form->Text5[index].Text,
                form->Text10[index].Text};
    }

    std::unique_ptr<StatykaS> tool;
};

// Totals worked by hand; a line load's moment is the integral of p(z) z over its length.
TEST_F(Statics, EachLoadAddsToTheTotals)
{
    struct Step {
        Load load;
        const char* item;
        std::array<Single, 5> totals;     // N, M1, M2, Vx, Vy after the step
    };
    // First step: 100 kN at 50 mm and -20 mm gives M1 = 100 × 50 / 1000 = 5 and M2 = -2 kNm. A
    // horizontal force adds force times height, so Hx 10 kN at 3 m adds 30 to M1.
    const Step steps[] = {
        {{0, 0, {"100", "", "50", "-20"}}, "Siła pionowa  100.0 kN", {100, 5, -2, 0, 0}},
        {{1, 0, {"10", "", "3", ""}}, "Siła pozioma Hx  10.0 kN", {100, 35, -2, 10, 0}},
        // trapezoid 2 to 3 kN/m from 1 to 4 m: R = 7.5, moment 19.5
        {{1, 1, {"2", "3", "1", "4"}}, "Obciążenie trapezowe px  2.0 /  3.0 kN/m, h = 1.0 / 4.0 m",
         {100, 54.5f, -2, 17.5f, 0}},
        {{2, 2, {"4", "", "", ""}}, "Moment Myz  4.0 kNm", {100, 54.5f, 2, 17.5f, 0}},
        // triangle 0 to 6 kN/m over 3 m: R = 9 at 2 m
        {{2, 1, {"0", "6", "0", "3"}}, "Obciążenie trapezowe py  0.0 /  6.0 kN/m, h = 0.0 / 3.0 m",
         {100, 54.5f, 20, 17.5f, 9}},
        {{2, 0, {"-4", "", "2.5", ""}}, "Siła pozioma Hy - 4.0 kN", {100, 54.5f, 10, 17.5f, 5}},
        {{1, 2, {"-4.5", "", "", ""}}, "Moment Mxz - 4.5 kNm", {100, 50, 10, 17.5f, 5}},
        // -2 to 2 kN/m over 3 m: R = 0, moment = integral of (-2 + 4 z / 3) z from 0 to 3 = 3 kNm
        {{1, 1, {"-2", "2", "0", "3"}}, "Obciążenie trapezowe px - 2.0 /  2.0 kN/m, h = 0.0 / 3.0 m",
         {100, 53, 10, 17.5f, 5}},
        // 3 kN/m typed from 5 down to 2 m and again from 2 up to 5 m: R = 9 at 3.5 m each time
        {{1, 1, {"3", "3", "5", "2"}}, "Obciązenie równomierne px 3.0 kN/m, h = 5.0 / 2.0 m",
         {100, 84.5f, 10, 26.5f, 5}},
        {{1, 1, {"3", "3", "2", "5"}}, "Obciązenie równomierne px 3.0 kN/m, h = 2.0 / 5.0 m",
         {100, 116, 10, 35.5f, 5}},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        add(step.load);
        ++n;
        EXPECT_EQ(k.Liczba_obc, n);
        // The last item names the load just added; equal intensities are listed as równomierne
        // instead of trapezowe.
        EXPECT_EQ(tool->lstObciazen.List().back(), step.item);
        // k's load rows count from 1, so row n is the load just added; the direction is stored
        // one-based, the kind as chosen.
        EXPECT_EQ(k.Obc_T[n][1], step.load.direction + 1);
        EXPECT_EQ(k.Obc_T[n][2], step.load.kind);
        const auto shown = totals();
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(shown[i], step.totals[i]) << i;
    }
    // A positive total is shown with a leading space where a minus would stand.
    EXPECT_EQ(tool->Text1[1].Text, " 116.0");
    // The third load's row keeps its typed values in columns 1 to 4 in the order of Load::values,
    // so column 2 is p2 = 3 and column 4 is h2 = 4.
    EXPECT_FLOAT_EQ(k.Obc_A[3][2], 3);
    EXPECT_FLOAT_EQ(k.Obc_A[3][4], 4);
    EXPECT_TRUE(tool->cmdUsun.Enabled);
}

TEST_F(Statics, TheDetailsDialogOffersTheFieldsOfTheLoad)
{
    // A vertical load has only the force kind, so choosing it selects kind 0 and disables kinds 1
    // and 2.
    tool->click(tool->optTypObciaz[0]);
    EXPECT_TRUE(tool->optTypsily[0].Value);
    EXPECT_FALSE(tool->optTypsily[1].Enabled || tool->optTypsily[2].Enabled);
    display.expectModal("Obciazenie", [this](Form& form) {
        auto& d = static_cast<Obciazenie&>(form);
        EXPECT_EQ(d.Label1.Caption, "Obciążenie siłą pionową");
        EXPECT_EQ(d.Label2[0].Caption, "Siła P [kN]");
        // A vertical force has one value, so the second value field is hidden and off while both
        // offset fields are on.
        EXPECT_FALSE(d.Label2[1].Visible || d.Text1[1].Enabled);
        EXPECT_TRUE(d.Text2[0].Enabled && d.Text2[1].Enabled);
        EXPECT_EQ(d.Picture1.Picture, dir / "Obciaz1.bmp");
        EXPECT_EQ(d.ActiveControl(), &d.Text1[0]);
        // Cancelling adds nothing; the end of the test checks that neither load reached k, the
        // list or the totals.
        d.click(d.cmdAnuluj);
    });
    tool->click(tool->cmdDodaj);
    tool->click(tool->optTypObciaz[2]);
    tool->click(tool->optTypsily[1]);
    display.expectModal("Obciazenie", [this](Form& form) {
        auto& d = static_cast<Obciazenie&>(form);
        EXPECT_EQ(d.Label1.Caption, "Obciążenie w płaszczyżnie YZ");
        EXPECT_EQ(d.Label3[1].Caption, "Wysokość przyłożenia h2 [m]");
        // A line load takes two intensities at two heights, so every field is offered.
        EXPECT_TRUE(d.Text1[1].Enabled && d.Text2[1].Enabled && d.Label3[1].Visible);
        EXPECT_EQ(d.Picture1.Picture, dir / "Obciaz7.bmp");
        d.click(d.cmdAnuluj);
    });
    tool->click(tool->cmdDodaj);
    EXPECT_EQ(k.Liczba_obc, 0);
    EXPECT_EQ(tool->lstObciazen.ListCount(), 0);
    EXPECT_EQ(tool->Text1[0].Text, "0");
}

TEST_F(Statics, TextsThatAreNoNumbersChangeNothing)
{
    // 1500 kN shows with a thousands space; adding 10 more works only because the tool reads "1
    // 500.0" back as 1500.
    add({0, 0, {"1500", "", "0", "0"}});
    EXPECT_EQ(tool->Text1[0].Text, "1 500.0");
    // a total of 1 000 or more is read back as the number shown
    add({0, 0, {"10", "", "0", "0"}});
    EXPECT_EQ(tool->Text1[0].Text, "1 510.0");

    tool->click(tool->optTypObciaz[1]);
    tool->click(tool->optTypsily[1]);
    // Each text typed into the second height is refused with kNotANumber. The dialog stays open
    // with the focus on the bad field, and the handler then cancels so nothing is added.
    for (const char* text : {"abc", "", "1 2 3"}) {
        SCOPED_TRACE(text);
        messages.expect(kNotANumber);
        display.expectModal("Obciazenie", [text](Form& form) {
            auto& d = static_cast<Obciazenie&>(form);
            d.edit(d.Text2[1], text);
            d.click(d.cmdExit);
            EXPECT_TRUE(d.visible());
            EXPECT_EQ(d.ActiveControl(), &d.Text2[1]);
            d.click(d.cmdAnuluj);
        });
        tool->click(tool->cmdDodaj);
        EXPECT_TRUE(messages.allShown());
    }
    // Puts a total that is no number into the tool; from here adding, removing and saving each
    // show kNotANumber and change nothing.
    tool->edit(tool->Text1[3], "dużo");
    messages.expect(kNotANumber);
    display.expectModal("Obciazenie", [](Form& form) {
        auto& d = static_cast<Obciazenie&>(form);
        d.click(d.cmdExit);
        EXPECT_TRUE(d.visible());
        d.click(d.cmdAnuluj);
    });
    tool->click(tool->cmdDodaj);
    EXPECT_TRUE(messages.allShown());
    messages.expect(kNotANumber);
    tool->choose(tool->lstObciazen, 0);
    tool->click(tool->cmdUsun);
    messages.expect(kNotANumber);
    tool->click(tool->cmdZapisz);
    EXPECT_TRUE(messages.allShown());
    // Both loads and the first total are as they were before the bad texts.
    EXPECT_EQ(k.Liczba_obc, 2);
    EXPECT_EQ(tool->lstObciazen.ListCount(), 2);
    EXPECT_EQ(tool->Text1[0].Text, "1 510.0");
}

TEST_F(Statics, RemovingALoadTakesItsShareOffAndClosesTheGap)
{
    // With nothing chosen the removal is refused with an untitled message; the button is forced on
    // so it can be clicked at all.
    messages.expect("Musisz zazanczyć na liście usuwane obciążenie");
    tool->cmdUsun.Enabled = true;
    tool->click(tool->cmdUsun);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().back().title, "");

    add({0, 0, {"100", "", "50", "0"}});
    add({1, 1, {"2", "3", "1", "4"}});
    add({2, 0, {"7", "", "2", ""}});
    // Removing the middle load, the trapezoid, takes its 7.5 kN and 19.5 kNm off and moves the
    // third load down to row 2.
    tool->choose(tool->lstObciazen, 1);
    tool->click(tool->cmdUsun);
    EXPECT_EQ(k.Liczba_obc, 2);
    EXPECT_EQ(tool->lstObciazen.List(),
              (std::vector<std::string>{"Siła pionowa  100.0 kN", "Siła pozioma Hy  7.0 kN"}));
    EXPECT_EQ(k.Obc_T[2][1], 3);
    EXPECT_FLOAT_EQ(k.Obc_A[2][1], 7);
    // What is left: 100 kN at 50 mm gives M1 = 5, and Hy 7 kN at 2 m gives M2 = 14 and Vy = 7.
    EXPECT_EQ(totals(), (std::array<Single, 5>{100, 5, 14, 0, 7}));

    // After the last removal every total is zero and the remove button is off again.
    tool->choose(tool->lstObciazen, 1);
    tool->click(tool->cmdUsun);
    tool->choose(tool->lstObciazen, 0);
    tool->click(tool->cmdUsun);
    EXPECT_EQ(totals(), (std::array<Single, 5>{}));
    EXPECT_FALSE(tool->cmdUsun.Enabled);
}

TEST_F(Statics, TheSixteenthLoadIsRefused)
{
    // kMaxLoads loads of 1 kN fill the list. The sixteenth click of cmdDodaj is refused with a
    // message, and no details handler is registered for it.
    for (int i = 0; i < StatykaS::kMaxLoads; ++i) add({0, 0, {"1", "", "0", "0"}});
    messages.expect("Lista może zawierać najwyżej 15 obciążeń.");
    tool->click(tool->cmdDodaj);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Liczba_obc, 15);
    // The total stays at 15 × 1 kN.
    EXPECT_EQ(tool->Text1[0].Text, " 15.0");
}

TEST_F(Statics, TheSchemeDialogOffersWhatTheCaseCountAllows)
{
    struct Case {
        int cases;
        std::array<bool, 3> modes;        // available
        int mode;                         // chosen
        const char* button;
        int lastCase;                     // cases 1..lastCase available
        int chosenCase;
    };
    // optZapis 0 saves as a new case, 1 adds to a case and 2 replaces one, going by the captions
    // Zapisz, Dodaj and Zastąp. With 0 cases only new case 1 is possible, and with 3 the new case
    // is 4. With 6 every case option is taken, so a new case is off and adding to case 1 is
    // chosen.
    const Case cases[] = {
        {0, {true, false, false}, 0, "Zapisz", 1, 1},
        {3, {true, true, true}, 0, "Zapisz", 4, 4},
        {6, {false, true, true}, 1, "Dodaj", 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cases);
        // The dialog reads the case count from k in Load().
        k.Liczba_przyp = static_cast<Integer>(c.cases);
        std::optional<SchemeChoice> choice;
        Statyka_sch dialog(k, services, choice);
        dialog.Load();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.optZapis[i].Enabled, c.modes[i]) << i;
        EXPECT_TRUE(dialog.optZapis[c.mode].Value);
        EXPECT_EQ(dialog.cmdZapisz.Caption, c.button);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog.optNumer[i].Enabled, i < c.lastCase) << i;
        EXPECT_TRUE(dialog.optNumer[c.chosenCase - 1].Value);
    }

    k.Liczba_przyp = 3;
    std::optional<SchemeChoice> choice;
    Statyka_sch dialog(k, services, choice);
    dialog.Load();
    dialog.Show();
    // Replacing allows only the existing cases 1 to 3, and case 1 is chosen.
    dialog.click(dialog.optZapis[2]);
    EXPECT_EQ(dialog.cmdZapisz.Caption, "Zastąp");
    EXPECT_FALSE(dialog.optNumer[3].Enabled);
    EXPECT_TRUE(dialog.optNumer[0].Value && dialog.optNumer[2].Enabled);
    dialog.click(dialog.optNumer[1]);
    // Back to a new case: only the next number, 4, is offered and chosen, so the earlier pick of
    // case 2 is dropped.
    dialog.click(dialog.optZapis[0]);
    EXPECT_EQ(dialog.cmdZapisz.Caption, "Zapisz");
    EXPECT_TRUE(dialog.optNumer[3].Value && dialog.optNumer[3].Enabled);
    EXPECT_FALSE(dialog.optNumer[0].Enabled || dialog.optNumer[1].Value);
    dialog.click(dialog.optZapis[1]);
    EXPECT_EQ(dialog.cmdZapisz.Caption, "Dodaj");
    dialog.click(dialog.optNumer[2]);
    // Confirming stores the mode and case in the optional passed in and closes the dialog.
    dialog.click(dialog.cmdZapisz);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->mode, SchemeChoice::AddToCase);
    EXPECT_EQ(choice->caseNumber, 3);
    EXPECT_TRUE(dialog.unloaded());
}

TEST_F(Statics, TheTotalsGoWhereTheSchemeDialogSays)
{
    // Three cases, with case 2 holding 200 kN and a moment typed with a thousands space. The loads
    // give 1500 kN, M1 = 1500 × 10 / 1000 + 2.5 × 2 = 20 kNm and Vx = 2.5 kN.
    setCaseCount(3);
    form->Text6[1].Text = "200";
    form->Text7[1].Text = "1 000";
    add({0, 0, {"1500", "", "10", "0"}});
    add({1, 0, {"2.5", "", "2", ""}});
    const std::array<std::string, 5> shown = {"1500.0", "20.0", "0.0", "2.5", "0.0"};

    // Anuluj: back to the list, nothing written
    finish([](Statyka_sch& d) { d.click(d.cmdAnuluj); });
    // Cancelling the scheme leaves the tool open with its list, so finish can be called again.
    EXPECT_TRUE(tool->visible());
    EXPECT_EQ(k.Liczba_obc, 2);
    EXPECT_EQ(k.Liczba_przyp, 3);

    // Replacing case 1 writes the totals into row 0 as the tool shows them and closes the tool.
    finish([](Statyka_sch& d) {
        d.click(d.optZapis[2]);
        d.click(d.optNumer[0]);
        d.click(d.cmdZapisz);
    });
    EXPECT_EQ(row(0), shown);
    EXPECT_TRUE(tool->unloaded());

    // Starts over because the tool is unloaded, then adds the same two loads again.
    SetUp();
    setCaseCount(3);
    form->Text6[1].Text = "200";
    form->Text7[1].Text = "1 000";
    add({0, 0, {"1500", "", "10", "0"}});
    add({1, 0, {"2.5", "", "2", ""}});
    finish([](Statyka_sch& d) {
        d.click(d.optZapis[1]);
        d.click(d.optNumer[1]);
        d.click(d.cmdZapisz);
    });
    // Adding to case 2 sums with what the row held: 200 + 1500 = 1700 and 1 000 + 20 = 1020,
    // written without decimals.
    EXPECT_EQ(row(1), (std::array<std::string, 5>{"1700", "1020", "0", "2.5", "0"}));
    EXPECT_EQ(k.Liczba_przyp, 3);

    SetUp();
    setCaseCount(3);
    add({0, 0, {"1500", "", "10", "0"}});
    add({1, 0, {"2.5", "", "2", ""}});
    // Confirming with the defaults saves as new case 4, which raises the case count on the form
    // and enables that row.
    finish([](Statyka_sch& d) { d.click(d.cmdZapisz); });
    EXPECT_EQ(row(3), shown);
    EXPECT_EQ(k.Liczba_przyp, 4);
    EXPECT_EQ(form->Text1.Text, "4");
    EXPECT_TRUE(form->Text6[3].Enabled && form->Text10[3].Enabled);
}

// The button of the input form opens the tool; a case it appends is read by the next computation.
TEST_F(Statics, ANewCaseIsComputed)
{
    form->Text3.Text = "1200";
    form->Text4.Text = "1000";
    addBolts(k, BoltPattern::Four, 500, 400, 24);
    form->Text9.Text = Lista_srub(k);
    setCaseCount(1);
    form->Text6[0].Text = "200";
    display.show(*form);
    // The tool opens modally from cmdStatyka with the focus on the first total. Inside it, one
    // vertical force of 1250 kN at 100 mm is added and saved as a new case with the scheme
    // defaults.
    display.expectModal("StatykaS", [this](Form& statics) {
        auto& s = static_cast<StatykaS&>(statics);
        EXPECT_EQ(s.ActiveControl(), &s.Text1[0]);
        s.click(s.optTypObciaz[0]);
        display.expectModal("Obciazenie", [](Form& form) {
            auto& d = static_cast<Obciazenie&>(form);
            d.edit(d.Text1[0], "1250");
            d.edit(d.Text2[0], "100");
            d.click(d.cmdExit);
        });
        s.click(s.cmdDodaj);
        display.expectModal("Statyka_sch", [](Form& form) {
            auto& d = static_cast<Statyka_sch&>(form);
            d.click(d.cmdZapisz);
        });
        s.click(s.cmdZapisz);
    });
    // cmdStatyka is clicked with the third tab selected.
    form->selectTab(form->SSTab1, 2);
    form->click(form->cmdStatyka);
    ASSERT_TRUE(display.allShown());
    EXPECT_EQ(form->Text6[1].Text, "1250.0");
    // The computation reads the appended case: N = 1250 and M1 = 1250 × 100 / 1000 = 125 kNm.
    form->click(form->cmdOblicz);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Liczba_przyp, 2);
    EXPECT_EQ(k.Obc_N[2], 1250);
    EXPECT_DOUBLE_EQ(k.Obc_M1[2], 125);
}

}  // namespace
}  // namespace morvo
