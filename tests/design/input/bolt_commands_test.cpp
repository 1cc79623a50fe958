/*
 * Drives the bolt commands of the main form through scripted dialogs. Each test first queues what
 * should happen: the modal dialog that should open, with a callback that fills it, or the expected
 * message or input-box answer. It then presses a button on the bolts page. Expectations must be
 * queued before the press, because the dialog opens and runs inside the click. Results are read
 * from k (count, diameters, positions, listing lines), from the form's listing and preview, and
 * from the messages shown. The fixture writes the language file and starts the form in SetUp.
 */
#include "morvo3_fixture.h"

#include "common/messages.h"
#include "input/settings_file.h"

namespace morvo {
namespace {

using test::Morvo3Test;

// The user of the add-bolt dialog: a diameter from the list, a position, OK.
ScriptedFormDisplay::User enterBolt(int diameterIndex, const std::string& x, const std::string& y)
{
    // The callback runs later, when the dialog opens, so it captures by value. A negative index
    // leaves the diameter list as the dialog loaded it.
    return [=](Form& form) {
        auto& dialog = static_cast<Nowa_Sruba&>(form);
        // In the add dialog's list, which starts at 12, index 2 is M20, index 3 is M24 and index 4
        // is M30.
        if (diameterIndex >= 0) form.choose(dialog.cmbFi, static_cast<Integer>(diameterIndex));
        form.edit(dialog.Text1, x);
        form.edit(dialog.Text2, y);
        form.click(dialog.cmdOK);
    };
}

class BoltCommands : public Morvo3Test {
protected:
    void SetUp() override
    {
        writeLanguage("Morvopl.txt");
        start();
    }

    // Presses a button of the bolts page; the form shows page 1 again after every dialog.
    void press(CommandButton& button)
    {
        // Tab 3 holds the bolt buttons; selecting it before each click keeps the button reachable
        // after a dialog has reset the page.
        form->selectTab(form->SSTab1, 3);
        form->click(button);
    }

    void addFour(const std::string& x, const std::string& y)
    {
        // Index 3 is M24. cmdDodaj4 places four bolts mirrored about both axes, so ("300", "200")
        // puts bolts at (±300, ±200), numbered from the next free number.
        display.expectModal("Nowa_Sruba", enterBolt(3, x, y));
        press(form->cmdDodaj4);
    }
};

TEST_F(BoltCommands, AddCommandsSetOutTheirBoltsAndRedrawThePreview)
{
    struct Command {
        CommandButton Morvo3::*button;
        const char* caption;
        const char* x;
        const char* y;
    };
    // The four commands add 1, 2, 2 and 4 bolts, so 9 in all. Bolt 1 is the single bolt, bolts 2–3
    // and 4–5 the pairs, and bolts 6–9 the group of four.
    const Command commands[] = {
        {&Morvo3::cmdDodaj1s, "Podaj współrzędne śruby", "-250", "-150"},
        {&Morvo3::cmdDodaj2x, "Podaj współrzędne jednej z 2 śrub", "-100", "-150"},
        {&Morvo3::cmdDodaj2y, "Podaj współrzędne jednej z 2 śrub", "-250", "0"},
        {&Morvo3::cmdDodaj4, "Podaj współrzędne jednej z 4 śrub", "-350", "-150"},
    };
    std::vector<std::string> captions;
    for (const auto& c : commands) {
        // The callback runs inside press, while c still refers to this iteration's entry, so
        // capturing it by reference holds.
        display.expectModal("Nowa_Sruba", [&captions, &c](Form& form) {
            captions.push_back(form.Caption);
            enterBolt(2, c.x, c.y)(form);
        });
        // The pointer to member picks this command's button on the live form.
        press((*form).*c.button);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{commands[0].caption, commands[1].caption, commands[2].caption,
                                                  commands[3].caption}));
    EXPECT_EQ(k.Liczba_srub, 9);
    EXPECT_EQ(k.Sr_fi[9], 20);
    // Text9 holds the listing as one text, its lines joined by CR LF, bolt 1 first.
    EXPECT_TRUE(form->Text9.Text.starts_with("1.   M20  x=-250 mm  y=-150 mm\r\n2."));
    EXPECT_EQ(k.Linie_srub[2], "2.   M20  x=-100 mm  y=150 mm");
    EXPECT_EQ(k.Linie_srub[5], "5.   M20  x=-250 mm  y=0 mm");
    EXPECT_EQ(k.Linie_srub[9], "9.   M20  x=-350 mm  y=-150 mm");
    // Bolts are circles of the preview.
    int circles = 0;
    for (const auto& shape : form->Picture3.canvas().drawing())
        circles += std::holds_alternative<CircleShape>(shape.figure) && !std::get<CircleShape>(shape.figure).fill;
    EXPECT_EQ(circles, 9);
}

TEST_F(BoltCommands, TheDialogKeepsItsEntriesAndWantsADiameterAndNumbers)
{
    // OK without a diameter shows a critical error and adds nothing. A non-numeric x shows
    // kNotANumber and keeps the dialog open. "300,4" is then accepted, and k stores x as 300.
    display.expectModal("Nowa_Sruba", [this](Form& form) {
        auto& dialog = static_cast<Nowa_Sruba&>(form);
        EXPECT_EQ(dialog.cmbFi.List().front(), "12");
        EXPECT_EQ(dialog.cmbFi.ListCount(), 13);
        // Index 4 gives M30, which the check on Sr_fi[1] below relies on.
        messages.expect("Musisz okreslic średnicę śruby");
        form.click(dialog.cmdOK);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Błąd");
        form.choose(dialog.cmbFi, 4);
        form.edit(dialog.Text1, "trzysta");
        messages.expect(kNotANumber);
        form.click(dialog.cmdOK);
        EXPECT_TRUE(dialog.visible());
        form.edit(dialog.Text1, "300,4");
        form.edit(dialog.Text2, "-120");
        form.click(dialog.cmdOK);
    });
    press(form->cmdDodaj1s);
    EXPECT_EQ(k.Sr_xmm[1], 300);
    EXPECT_EQ(k.Sr_fi[1], 30);
    display.expectModal("Nowa_Sruba", [](Form& form) {
        auto& dialog = static_cast<Nowa_Sruba&>(form);
        EXPECT_EQ(dialog.cmbFi.Text(), "30");  // still loaded: the last entries
        EXPECT_EQ(dialog.Text1.Text, "300,4");
        form.edit(dialog.Text2, "-60");
        form.click(dialog.cmdOK);
    });
    press(form->cmdDodaj1s);
    // The second bolt sits at (300, -60), 60 mm from the first, which is more than the M30 radii
    // sum of 30, so both bolts stay.
    EXPECT_EQ(k.Liczba_srub, 2);
}

TEST_F(BoltCommands, ClosingTheDialogAddsNothing)
{
    addFour("300", "200");
    // The close box unloads the dialog and adds nothing. Its next opening has no diameter selected
    // but still offers bolt 1's x.
    display.expectModal("Nowa_Sruba", [](Form& form) { form.closeBox(); });
    press(form->cmdDodaj2x);
    EXPECT_EQ(k.Liczba_srub, 4);
    EXPECT_EQ(k.Sr_fi[5], 0);
    display.expectModal("Nowa_Sruba", [](Form& form) {
        auto& dialog = static_cast<Nowa_Sruba&>(form);
        EXPECT_EQ(dialog.cmbFi.ListIndex(), -1);  // loaded anew
        EXPECT_EQ(dialog.Text1.Text, "300");      // bolt 1's position
        form.closeBox();
    });
    press(form->cmdDodaj1s);
    EXPECT_EQ(k.Liczba_srub, 4);
}

// A bolt closer to another than the sum of their radii is refused, naming both; bolts that only
// touch are accepted.
TEST_F(BoltCommands, ABoltOnAnotherIsRefused)
{
    addFour("300", "200");  // M24: bolts 1 to 4
    // The four M24 bolts each have radius 12, so centres must be at least 24 mm apart. y = 177 is
    // 23 mm from bolt 1 at (300, 200) and is refused; 176 is exactly 24 mm away and is accepted,
    // because only a distance below the sum is refused.
    messages.expect("Śruba nr 5 nachodziłaby na śrubę nr 1: odległość ich środków jest mniejsza od sumy promieni.");
    display.expectModal("Nowa_Sruba", enterBolt(3, "300", "177"));
    press(form->cmdDodaj1s);
    EXPECT_EQ(k.Liczba_srub, 4);
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Błąd");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    display.expectModal("Nowa_Sruba", enterBolt(3, "300", "176"));  // 24 mm apart: touching
    press(form->cmdDodaj1s);
    EXPECT_EQ(k.Liczba_srub, 5);
    // A pair about the y axis from x = 0 puts both of its bolts on one place.
    messages.expect("Śruba nr 7 nachodziłaby na śrubę nr 6: odległość ich środków jest mniejsza od sumy promieni.");
    display.expectModal("Nowa_Sruba", enterBolt(3, "0", "0"));
    // The refused pair adds neither bolt; the message uses the numbers the two bolts would have
    // had.
    press(form->cmdDodaj2y);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Liczba_srub, 5);
}

TEST_F(BoltCommands, NoCommandPassesTwentyBolts)
{
    // Five groups of four at y = 100, 130 … 220 reach 20 bolts. Rows 30 mm apart clear the 24 mm
    // that two M24 bolts need.
    for (int i = 0; i < 5; ++i) addFour("300", std::to_string(100 + 30 * i));
    EXPECT_EQ(k.Liczba_srub, 20);
    messages.expect("Nie można dodać tylu śrub: płyta może mieć najwyżej 20 śrub.");
    // No dialog is queued here, because the limit is checked before the dialog would open.
    press(form->cmdDodaj1s);  // refused before the dialog opens
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Liczba_srub, 20);
}

TEST_F(BoltCommands, RemovingOneBoltByItsNumber)
{
    addFour("300", "200");
    struct Case {
        std::optional<std::string> answer;
        const char* message;
        int remaining;
    };
    // Cancelling (nullopt) or an empty answer does nothing and shows nothing. Numbers outside 1–4
    // and text that is not a number are refused with a message. Only "2" removes a bolt.
    const Case cases[] = {
        {std::nullopt, nullptr, 4}, {"", nullptr, 4}, {"0", "Nie ma takiej śruby", 4},
        {"5", "Nie ma takiej śruby", 4}, {"dwa", kNotANumber, 4}, {"2", nullptr, 3},
    };
    for (const auto& c : cases) {
        inputs.expect("Podaj numer śruby do usunięcia", c.answer);
        if (c.message) messages.expect(c.message);
        press(form->cmdUsun1s);
        EXPECT_EQ(k.Liczba_srub, c.remaining);
        EXPECT_TRUE(messages.allShown());
    }
    EXPECT_EQ(inputs.asked().front().title, "Morvo 2005 Pr - Usuwanie");
    // The first question offers 4, the number of the last bolt.
    EXPECT_EQ(inputs.asked().front().defaultText, "4");
    // After bolt 2 is removed, the bolts behind it move up, so the old bolt 3 at (300, -200) is
    // listed as bolt 2.
    EXPECT_EQ(k.Linie_srub[2], "2.   M24  x=300 mm  y=-200 mm");
}

TEST_F(BoltCommands, RemovingAllBoltsAsksFirst)
{
    addFour("300", "200");
    // Answering No keeps every bolt; the Yes below clears them and empties the listing.
    messages.expect("Czy napewno chcesz usunąć wszystkie śruby?", MsgAnswer::No);
    press(form->cmdUsunws);
    EXPECT_EQ(k.Liczba_srub, 4);
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Usuwanie wszystkich śrub");
    messages.expect("Czy napewno chcesz usunąć wszystkie śruby?", MsgAnswer::Yes);
    press(form->cmdUsunws);
    EXPECT_EQ(k.Liczba_srub, 0);
    EXPECT_EQ(form->Text9.Text, "");
}

TEST_F(BoltCommands, ChangingDiameters)
{
    addFour("300", "200");
    // A bolt number out of range is refused before the diameter dialog opens, so no Morvofi is
    // queued for it.
    inputs.expect("Podaj numer śruby do zmiany średnicy", "0");
    messages.expect("Nie ma takiej śruby");
    press(form->cmdZmien1fi);

    inputs.expect("Podaj numer śruby do zmiany średnicy", "3");
    display.expectModal("Morvofi", [](Form& form) {
        auto& dialog = static_cast<Morvofi&>(form);
        EXPECT_EQ(dialog.Label1.Caption, "Śruba nr 3   M24");
        // The diameter dialog's list starts at 16, unlike the add dialog's list, which starts at
        // 12; here index 3 is M30 and index 0 is M16.
        EXPECT_EQ(dialog.cmbFi.List().front(), "16");
        form.choose(dialog.cmbFi, 3);
        form.click(dialog.cmdOK);
    });
    press(form->cmdZmien1fi);
    EXPECT_EQ(k.Sr_fi[3], 30);
    EXPECT_EQ(k.Sr_fi[2], 24);
    EXPECT_EQ(k.Linie_srub[3], "3.   M30  x=300 mm  y=-200 mm");

    display.expectModal("Morvofi", [](Form& form) {
        auto& dialog = static_cast<Morvofi&>(form);
        // Changing all bolts opens the dialog with a general label and no diameter selected.
        EXPECT_EQ(dialog.Label1.Caption, "Podaj nową średnicę śrub:");
        EXPECT_EQ(dialog.cmbFi.ListIndex(), -1);
        form.closeBox();
    });
    press(form->cmdZmienwfi);
    EXPECT_EQ(k.Sr_fi[3], 30);  // closed without OK

    display.expectModal("Morvofi", [](Form& form) {
        auto& dialog = static_cast<Morvofi&>(form);
        form.choose(dialog.cmbFi, 0);
        form.click(dialog.cmdOK);
    });
    press(form->cmdZmienwfi);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.Sr_fi[i], 16);
}

// Four M30 bolts at (±500, ±300) and a fifth at (540, 300), 40 mm from bolt 1: a diameter whose
// radius and bolt 1's pass 40 mm is refused with the message of the add commands, naming both.
TEST_F(BoltCommands, ADiameterThatWouldLayABoltOnAnotherIsRefused)
{
    // Index 4 is M30, so this places bolts at (±500, ±300); bolt 5 then goes 40 mm to the right of
    // bolt 1.
    display.expectModal("Nowa_Sruba", enterBolt(4, "500", "300"));
    press(form->cmdDodaj4);
    display.expectModal("Nowa_Sruba", enterBolt(4, "540", "300"));
    press(form->cmdDodaj1s);
    ASSERT_EQ(k.Liczba_srub, 5);
    const auto overlap = [](int bolt, int other) {
        return "Śruba nr " + std::to_string(bolt) + " nachodziłaby na śrubę nr " + std::to_string(other) +
               ": odległość ich środków jest mniejsza od sumy promieni.";
    };
    // Tries a diameter that is refused (the dialog stays open), then another or the close box.
    const auto refusedThen = [this](int refused, const std::string& message, int accepted) {
        return [=, this](Form& form) {
            auto& dialog = static_cast<Morvofi&>(form);
            messages.expect(message);
            form.choose(dialog.cmbFi, static_cast<Integer>(refused));
            form.click(dialog.cmdOK);
            ASSERT_TRUE(dialog.visible());
            // Closing the dialog when accepted is negative gives the path where no diameter is
            // accepted after the refusal.
            if (accepted < 0) return form.closeBox();
            form.choose(dialog.cmbFi, static_cast<Integer>(accepted));
            form.click(dialog.cmdOK);
        };
    };
    // Indices in the diameter dialog's list, which starts at 16.
    constexpr int M48 = 6, M52 = 7, M56 = 8;
    inputs.expect("Podaj numer śruby do zmiany średnicy", "5");
    // M52 has radius 26 and bolt 1 has 15, so 41 > 40 is refused. M48 gives 24 + 15 = 39 and is
    // accepted, which leaves the dialog by OK.
    display.expectModal("Morvofi", refusedThen(M52, overlap(5, 1), M48));  // 15 + 26 > 40; 15 + 24 < 40
    press(form->cmdZmien1fi);
    ASSERT_TRUE(messages.allShown());
    EXPECT_EQ(k.Sr_fi[5], 48);
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Błąd");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);

    inputs.expect("Podaj numer śruby do zmiany średnicy", "1");
    // M56 on bolt 1 gives 28 + 24 = 52 > 40 and is refused, naming the changed bolt first.
    // Changing all bolts reports the same pair as bolt 5 on bolt 1.
    display.expectModal("Morvofi", refusedThen(M56, overlap(1, 5), -1));
    press(form->cmdZmien1fi);
    display.expectModal("Morvofi", refusedThen(M56, overlap(5, 1), -1));
    press(form->cmdZmienwfi);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.Sr_fi[i], 30) << i;
    EXPECT_EQ(k.Sr_fi[5], 48);
    EXPECT_EQ(k.Linie_srub[1], "1.   M30  x=500 mm  y=300 mm");
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(display.allShown());
}

// Indices in the add dialog's list, which starts at 12.
constexpr int M24 = 3, M30 = 4, M36 = 5;

// Builds the refusal for a bolt off the plate; limit is half the plate's size minus the bolt's
// radius.
std::string offPlate(int bolt, int diameter, const char* axis, int limit)
{
    return "Śruba nr " + std::to_string(bolt) + " (M" + std::to_string(diameter) +
           ") musi leżeć cała na płycie: jej współrzędna " + axis + " musi wynosić od -" + std::to_string(limit) +
           " do " + std::to_string(limit) + " mm.";
}

// On a 1200 x 800 mm plate a bolt lies wholly on it up to its edge, |x| + d/2 <= 600 and
// |y| + d/2 <= 400; a bolt 1 mm past is refused at its adding, naming the bolt and its limit.
TEST_F(BoltCommands, ABoltMustLieWhollyOnThePlate)
{
    // The plate is set to 1200 × 800 mm straight in its fields. M30 has radius 15, so |x| may
    // reach 600 − 15 = 585. M24 has radius 12, so |y| may reach 400 − 12 = 388.
    form->Text3.Text = "1200";
    form->Text4.Text = "800";
    struct Case {
        CommandButton Morvo3::*button;
        int diameter;
        const char* x;
        const char* y;
        std::string refusal;
        int count;
    };
    // A refused add leaves the count unchanged and names bolt 2, the number the new bolt would
    // have taken. The final group of four brings the count from 1 to 5.
    const Case cases[] = {
        {&Morvo3::cmdDodaj1s, M30, "585", "0", "", 1},
        {&Morvo3::cmdDodaj1s, M30, "586", "-100", offPlate(2, 30, "x", 585), 1},
        {&Morvo3::cmdDodaj1s, M30, "-600", "0", offPlate(2, 30, "x", 585), 1},
        {&Morvo3::cmdDodaj2x, M24, "0", "389", offPlate(2, 24, "y", 388), 1},
        {&Morvo3::cmdDodaj4, M24, "-300", "388", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        if (!c.refusal.empty()) messages.expect(c.refusal);
        display.expectModal("Nowa_Sruba", enterBolt(c.diameter, c.x, c.y));
        press((*form).*c.button);
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(k.Liczba_srub, c.count);
    }
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Błąd");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
}

// A larger diameter that takes a bolt past the plate's edge is refused and the dialog stays
// open, for one bolt and for all.
TEST_F(BoltCommands, ADiameterThatTakesABoltOffThePlateIsRefused)
{
    form->Text3.Text = "1200";
    form->Text4.Text = "800";
    // Bolt 1, M24 at the origin, fits with any diameter tried. Bolt 2, M30 at x = 585, is right at
    // its limit.
    display.expectModal("Nowa_Sruba", enterBolt(M24, "0", "0"));
    press(form->cmdDodaj1s);
    display.expectModal("Nowa_Sruba", enterBolt(M30, "585", "-385"));
    press(form->cmdDodaj1s);
    const auto refusedThenClosed = [this](int refused, const std::string& message) {
        return [=, this](Form& form) {
            auto& dialog = static_cast<Morvofi&>(form);
            messages.expect(message);
            form.choose(dialog.cmbFi, static_cast<Integer>(refused - 1));  // the list starts at 16
            form.click(dialog.cmdOK);
            ASSERT_TRUE(dialog.visible());
            form.closeBox();
        };
    };
    inputs.expect("Podaj numer śruby do zmiany średnicy", "2");
    // M36 has radius 18, which lowers the x limit to 600 − 18 = 582, below bolt 2's 585. Changing
    // all bolts is refused for the same bolt, although bolt 1 would fit.
    display.expectModal("Morvofi", refusedThenClosed(M36, offPlate(2, 36, "x", 582)));
    press(form->cmdZmien1fi);
    display.expectModal("Morvofi", refusedThenClosed(M36, offPlate(2, 36, "x", 582)));
    press(form->cmdZmienwfi);
    ASSERT_TRUE(messages.allShown());
    EXPECT_EQ(k.Sr_fi[1], 24);
    EXPECT_EQ(k.Sr_fi[2], 30);
}

// The settings file's bolt position is what the add dialog offers; off the plate it is refused.
TEST_F(BoltCommands, TheSettingsFilesBoltPositionOffThePlateIsRefused)
{
    MorvoK saved;
    // Bolt 1's x is changed to 600 in the settings file. The old form is dropped and k cleared, so
    // start() builds the form anew from the saved file.
    Czytaj_konfiguracje(saved, dir.path());
    saved.Sr_xmm[1] = 600;
    Zapisz_konfiguracje(saved, dir.path(), dir.path());
    form.reset();
    k = MorvoK();
    start();
    form->Text4.Text = "800";
    messages.expect(offPlate(1, 30, "x", 585));
    display.expectModal("Nowa_Sruba", [](Form& form) {
        auto& dialog = static_cast<Nowa_Sruba&>(form);
        // The add dialog offers the saved x; with M30 it lies past the plate's edge, so the bolt
        // is refused and none is added.
        EXPECT_EQ(dialog.Text1.Text, "600");
        form.choose(dialog.cmbFi, M30);
        form.click(dialog.cmdOK);
    });
    press(form->cmdDodaj1s);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Liczba_srub, 0);
}

TEST_F(BoltCommands, NoBoltsToChange)
{
    // With no bolts, changing all diameters opens no dialog and shows a message with no icon and
    // its own title.
    messages.expect("Nie ma śrub do modyfikacji");
    press(form->cmdZmienwfi);
    EXPECT_EQ(messages.shown().back().title, "Morvo 2005 Pr - Zmiana średnic");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::None);
}

}  // namespace
}  // namespace morvo
