/*
 * Drives the ring program's input form through the fixture's scripted dialogs: the lists and
 * defaults at start, the language files, the case-count and bolt-count fields with their range
 * messages, the bolt preview in Picture1, and the settings written at exit. A message is expected
 * before the action that shows it, and allShown confirms each appeared. Tests that start a second
 * form first reset k to a default MorvoKOK, so the new form has only the settings file to go by.
 */
#include "morvo3ok_fixture.h"

#include "radial/ring_settings_file.h"
#include "support/fixed_lists.h"

#include <cmath>
#include <numbers>

namespace morvo {
namespace {

using test::Morvo3OKTest;

// Keeps drawing order, which the preview test relies on: the outer ring, the inner ring, the bolt
// circle, then one filled circle per bolt.
std::vector<CircleShape> circles(const PictureBox& picture)
{
    std::vector<CircleShape> found;
    for (const Shape& shape : picture.canvas().drawing())
        if (const auto* circle = std::get_if<CircleShape>(&shape.figure)) found.push_back(*circle);
    return found;
}

TEST_F(Morvo3OKTest, StartsWithTheRingListsAndTheDefaultsWithoutASettingsFile)
{
    Morvo3OK& f = start();
    EXPECT_EQ(f.cmbStal.List(), (std::vector<std::string>{"St0S", "St3SX,St3SY,St3S,St3V,St3W",
                                                          "St4VX,St4VY,St4V,St4W", "18G2,18G2A",
                                                          "18G2AV", "50B"}));
    // Thirteen bolt diameters, the largest 80.
    EXPECT_EQ(f.cmbFi.List().size(), 13u);
    EXPECT_EQ(f.cmbFi.List().back(), "80");
    EXPECT_EQ(f.cmbBeton.List(), (std::vector<std::string>{"B15", "B20", "B25", "B30", "B37"}));
    EXPECT_EQ(f.cmbBeton.Text(), "B20");
    EXPECT_EQ(k.Eb, 29000);
    // The modulus ratio 205000 / 29000 is about 7.069, shown in Text2 rounded to "7.07".
    EXPECT_DOUBLE_EQ(k.n_Eb, 205000.0 / 29000);
    EXPECT_EQ(f.Text2.Text, "7.07");
    EXPECT_EQ(f.Text3.Text, "600");
    EXPECT_EQ(f.Text4.Text, "300");
    EXPECT_EQ(f.Text11.Text, "450");
    EXPECT_EQ(f.Text12.Text, "8");
    EXPECT_EQ(f.cmbFi.Text(), "24");
    EXPECT_EQ(f.Text6[0].Text, "100.0");
    EXPECT_EQ(k.Teksty2[10], "Morvoplok.txt 10");
    // Three rings plus one circle for each of the default 8 bolts.
    EXPECT_EQ(circles(f.Picture1).size(), 3u + 8u);
    EXPECT_EQ(f.SSTab1.Tab, 1);
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
}

TEST_F(Morvo3OKTest, TheListsOfferOnlyTheirEntries) { test::expectListsRefuseTypedText(start()); }

TEST_F(Morvo3OKTest, AMissingLanguageFileIsToldAndAnotherLanguageIsReadOnAChange)
{
    writeLanguage("Morvopl.txt", MorvoKOK::kLanguageLines);
    messages.expect("Nie można odczytać pliku tekstów wyników w wybranym języku.");
    Morvo3OK& f = start(false);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Teksty[66], "Morvopl.txt 66");
    // The missing ring file leaves its texts empty while the general texts are still read.
    EXPECT_EQ(k.Teksty2[1], "");

    writeLanguage("Morvogb.txt", MorvoKOK::kLanguageLines);
    writeLanguage("Morvogbok.txt", MorvoKOK::kRingLanguageLines);
    f.selectTab(f.SSTab1, 0);
    f.click(f.Jezyk[2]);
    EXPECT_EQ(k.Jezyk, 2);
    EXPECT_EQ(k.Teksty[1], "Morvogb.txt 1");
    EXPECT_EQ(k.Teksty2[10], "Morvogbok.txt 10");
    k.Teksty2[10] = "kept";
    // A second click on the language already chosen rereads nothing, so the changed text survives.
    f.click(f.Jezyk[2]);
    EXPECT_EQ(k.Teksty2[10], "kept");
}

TEST_F(Morvo3OKTest, TheCaseCountIsAtMostSixAndEnablesItsRows)
{
    Morvo3OK& f = start();
    // A count above six is clamped without a message, and the sixth row is enabled.
    f.edit(f.Text1, "8");
    leave(f.Text1);
    EXPECT_EQ(k.Liczba_przyp, 6);
    EXPECT_EQ(f.Text1.Text, "6");
    EXPECT_TRUE(f.Text5[5].Enabled);
    // Zero is taken silently and disables every row; a negative count is refused with a message
    // and the field goes back to the last count taken.
    f.edit(f.Text1, "0");
    leave(f.Text1);
    for (int row = 0; row < Morvo3OK::kLoadRows; ++row)
        EXPECT_FALSE(f.Text6[row].Enabled || f.Text7[row].Enabled || f.Text5[row].Enabled) << row;
    messages.expect("Pole „Liczba przypadków obciążenia” przyjmuje wartości od 1 do 6");
    f.edit(f.Text1, "-2");
    leave(f.Text1);
    EXPECT_EQ(f.Text1.Text, "0");
}

// Without a settings file the field's count is the count held, and a refused count leaves
// the first row to be typed.
TEST_F(Morvo3OKTest, TheCaseCountFieldAndTheCountHeldAgreeFromTheStart)
{
    Morvo3OK& f = start();
    EXPECT_EQ(f.Text1.Text, "1");
    EXPECT_EQ(k.Liczba_przyp, 1);
    EXPECT_TRUE(f.Text6[0].Enabled);
    EXPECT_FALSE(f.Text6[1].Enabled);
    messages.expect("Pole „Liczba przypadków obciążenia” przyjmuje wartości od 1 do 6");
    f.edit(f.Text1, "-3");
    leave(f.Text1);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(f.Text1.Text, "1");
    EXPECT_TRUE(f.Text6[0].Enabled && f.Text7[0].Enabled && f.Text5[0].Enabled);
    EXPECT_FALSE(f.cmdStatyka.Enabled);  // the ring program has no statics tool
}

TEST_F(Morvo3OKTest, ThePreviewSetsOutTheBoltsFromThePositiveXAxis)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 3);
    f.edit(f.Text12, "5");
    const auto drawn = circles(f.Picture1);
    ASSERT_EQ(drawn.size(), 3u + 5u);
    const Point centre{f.Picture1.Width / 2, f.Picture1.Height / 2};
    // Radii are scaled from the outer ring and floored: the inner ring takes Rw/Rz = 300/600 of r0
    // and the bolt circle 450/600.
    const double r0 = std::floor(0.8 * centre.x);
    EXPECT_DOUBLE_EQ(drawn[0].radius, r0);
    EXPECT_DOUBLE_EQ(drawn[1].radius, std::floor(r0 * 300 / 600));
    const double r = std::floor(r0 * 450 / 600);
    EXPECT_EQ(drawn[2].pen.style, LineStyle::DashDot);
    for (int i = 0; i < 5; ++i) {
        // Bolt i sits i·72° from the positive x axis; bolt 0 lies on the axis itself, at centre.x
        // + r.
        const double angle = i * 72 * std::numbers::pi / 180;
        EXPECT_NEAR(drawn[3 + i].centre.x, centre.x + r * std::cos(angle), 1e-9) << i;
        EXPECT_NEAR(drawn[3 + i].centre.y, centre.y + r * std::sin(angle), 1e-9) << i;
        EXPECT_TRUE(drawn[3 + i].fill.has_value());
    }
}

TEST_F(Morvo3OKTest, ThePreviewTellsAFieldThatIsNoNumberOrOutsideItsRange)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 3);
    messages.expect("Podany ciąg znaków nie tworzy liczby");
    // The malformed entry is told at once, and 450 is typed back so only the radius refusal
    // remains.
    f.edit(f.Text11, "4x0");
    f.edit(f.Text11, "450");
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text3, "0");
    // The bolts page redraws when the tabs lose the focus and at the change.
    f.selectTab(f.SSTab1, 3);
    messages.expect("Pole „Promień zewnętrzny pierścienia (Rz) mm” przyjmuje wartości od 25 do 5000");
    messages.expect("Pole „Promień zewnętrzny pierścienia (Rz) mm” przyjmuje wartości od 25 do 5000");
    f.edit(f.Text12, "8");
    EXPECT_TRUE(messages.allShown());
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text3, "600");
    f.selectTab(f.SSTab1, 3);
    // Once a field is out of range the preview is left empty rather than drawn with the last good
    // values.
    messages.expect("Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50");
    f.edit(f.Text12, "0");
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(f.Picture1.canvas().drawing().empty());
    // An emptied field being typed draws nothing and says nothing.
    f.edit(f.Text12, "");
    EXPECT_TRUE(f.Picture1.canvas().drawing().empty());
}

// One or two bolts are refused with the range when the field is left; while typed they may begin
// 10 to 29 bolts, so the preview passes over them without a word. A refused count is not stored
// at exit.
TEST_F(Morvo3OKTest, TheBoltCountFieldTakesThreeToFiftyBolts)
{
    constexpr const char* kRange = "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50";
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 3);
    for (const char* refused : {"1", "2"}) {
        const std::size_t told = messages.shown().size();
        f.edit(f.Text12, refused);
        // While "1" or "2" is typed nothing is told and nothing drawn, since they may still become
        // 10 to 29.
        EXPECT_EQ(messages.shown().size(), told) << refused;
        EXPECT_TRUE(f.Picture1.canvas().drawing().empty()) << refused;
        messages.expect(kRange);
        leave(f.Text12);
        EXPECT_TRUE(messages.allShown()) << refused;
    }
    f.edit(f.Text12, "1");
    f.edit(f.Text12, "12");
    EXPECT_EQ(circles(f.Picture1).size(), 3u + 12u);
    f.edit(f.Text12, "3");
    EXPECT_EQ(circles(f.Picture1).size(), 3u + 3u);
    leave(f.Text12);
    // Still the two earlier range messages only: an accepted count says nothing on leaving.
    EXPECT_EQ(messages.shown().size(), 2u);
    f.edit(f.Text12, "2");
    messages.expect(kRange);
    f.click(f.cmdKoniec);
    EXPECT_TRUE(messages.allShown());
    MorvoKOK stored;
    Czytaj_konfiguracje(stored, dir.path());
    // The refused 2 at exit leaves the default of 8 bolts in the stored settings.
    EXPECT_EQ(stored.Liczba_srub, 8);
}

// The ring of the settings example: Rz 1500, Rw 900, bolt circle 1200, eight 30 mm bolts.
TEST_F(Morvo3OKTest, TheSettingsWrittenAtExitRestoreTheRingAtTheNextStart)
{
    Morvo3OK& f = start();
    f.edit(f.Text3, "1500");
    f.edit(f.Text4, "900");
    f.selectTab(f.SSTab1, 3);
    f.edit(f.Text11, "1200");
    f.edit(f.Text12, "8");
    // Entry 4 of the diameter list is 30 mm.
    f.choose(f.cmbFi, 4);
    f.click(f.cmdKoniec);
    EXPECT_TRUE(display.ended());

    k = MorvoKOK{};
    Morvo3OK& next = start();
    EXPECT_EQ(next.Text3.Text, "1500");
    EXPECT_EQ(next.Text4.Text, "900");
    EXPECT_EQ(next.Text11.Text, "1200");
    EXPECT_EQ(next.Text12.Text, "8");
    EXPECT_EQ(next.cmbFi.ListIndex(), 4);
    EXPECT_EQ(next.cmbFi.Text(), "30");
    // The 1500 mm outer radius is held in centimetres as 150.
    EXPECT_DOUBLE_EQ(k.Rz_cm, 150);
    EXPECT_EQ(circles(next.Picture1).size(), 3u + 8u);
}

TEST_F(Morvo3OKTest, FieldsWithoutAUsableValueKeepTheLastRingInTheSettings)
{
    Morvo3OK& f = start();
    // Setting Text directly bypasses the edit events, so only the exit's own check of each field
    // counts.
    f.Text3.Text = "abc";
    f.Text4.Text = "0";
    f.Text12.Text = "0";
    f.click(f.cmdKoniec);
    const auto lines = *readTextLines(dir / kRingSettingsFileName);
    // "abc" keeps the last outer radius of 600 while a 0 inner radius is stored as typed, and the
    // 0 bolt count keeps 8.
    EXPECT_EQ(lines[13], "600           R_zewn");
    EXPECT_EQ(lines[14], "0             R_wewn");
    EXPECT_EQ(lines[21], " 8            Liczba_srub");
}

TEST_F(Morvo3OKTest, ARingThePreviewCannotDrawDoesNotReplaceTheLastRingInTheSettings)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text3, "0");
    f.selectTab(f.SSTab1, 3);
    messages.expect("Pole „Promień zewnętrzny pierścienia (Rz) mm” przyjmuje wartości od 25 do 5000");
    messages.expect("Pole „Promień zewnętrzny pierścienia (Rz) mm” przyjmuje wartości od 25 do 5000");
    f.edit(f.Text12, "0");
    ASSERT_TRUE(messages.allShown());
    f.click(f.cmdKoniec);
    const auto lines = *readTextLines(dir / kRingSettingsFileName);
    EXPECT_EQ(lines[13], "600           R_zewn");
    EXPECT_EQ(lines[21], " 8            Liczba_srub");
}

TEST_F(Morvo3OKTest, ASettingsFileThatCannotBeWrittenIsToldAndTheUserChoosesWhetherItEnds)
{
    Morvo3OK& f = start();
    // A folder at the settings file's name makes the write fail with the system's "Is a
    // directory".
    std::filesystem::create_directory(dir / kRingSettingsFileName);
    const std::string told = "Nie można zapisać ustawień w pliku Morvorad.cfg: w miejscu pliku stoi folder "
                             "(Is a directory).\r\nCzy zakończyć program bez zapisania ustawień?";
    // Answering No leaves the form loaded and the program running.
    messages.expect(told, MsgAnswer::No);
    f.click(f.cmdKoniec);
    EXPECT_TRUE(messages.allShown());
    EXPECT_FALSE(display.ended());
    EXPECT_FALSE(f.unloaded());

    messages.expect(told, MsgAnswer::Yes);
    // The close box raises the same question as cmdKoniec; Yes ends the program without the
    // settings.
    f.closeBox();
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(display.ended());
    EXPECT_TRUE(f.unloaded());
}

TEST_F(Morvo3OKTest, ExitAfterACancelledPrintKeepsTheFirstPage)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 0);
    f.edit(f.txtNr_strony, "7");
    // The utility's result file from a print is read at exit: a first value of 0 brings the
    // message and the stored first page stays 1, not the 7 typed.
    writeTextLines(dir / "W_X.txt", {" 0 ", " 12 "});
    messages.expect("Złe zakonczenie wydruku");
    f.click(f.cmdKoniec);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ((*readTextLines(dir / kRingSettingsFileName))[1], " 1              Strona");

    writeTextLines(dir / "W_X.txt", {" -7 ", " 0 "});  // the utility told it: no second message
    k = MorvoKOK{};
    start().click(form->cmdKoniec);
    EXPECT_TRUE(messages.allShown());

    writeTextLines(dir / "W_X.txt", {" 1 ", " 12 "});
    k = MorvoKOK{};
    start().click(form->cmdKoniec);
    // A result of 1 stores its second value, 12, as the next first page.
    EXPECT_EQ((*readTextLines(dir / kRingSettingsFileName))[1], " 12             Strona");
}

}  // namespace
}  // namespace morvo
