/*
 * Tests the main input form's start-up, case-count field, standard and language switches, painting
 * and shutdown through the shared fixture. Most tests write a settings file, built from
 * kStoredSettings with single lines replaced, and a language file whose lines carry their own
 * numbers. They then start the form and compare its controls and the state k. The case count is
 * only taken when its field or the tab control loses the focus. Ending the program, by button or
 * close box, saves the settings and asks the user what to do when the file cannot be written.
 */
#include "morvo3_fixture.h"

#include "input/settings_file.h"

#include <filesystem>

namespace morvo {
namespace {

using test::Morvo3Test;

// Standard 0, class B20, steel 18G2, n computed, English, two load rows, RTF pattern B.
const std::vector<std::string> kStoredSettings = {
    " 0            Norma",
    " 3            Strona",
    "Hala – stopa A, oś 3",
    " 3            Nrbetonu",
    " 4            Nrstali",
    " 0            812",
    " 2            Jezyk 0-PL 1-P2 2-GB 3-FR 4-DE",
    "1000   205   0     0   0",
    "-124   0   0     15   -20",
    "0   0   0     0   0",
    "0   0   0     0   0",
    "0   0   0     0   0",
    "0   0   0     0   0",
    "1500",
    "900",
    "-450          300",
    " 1            Tryb_sru",
    " 0             0             0             0            ",
    " 0             0            ",
    " 2            Tryb_RTF",
};

// Reads one load row's five fields in the order the settings file stores its columns: Text6,
// Text7, Text8, Text5, Text10.
std::vector<std::string> rowTexts(const Morvo3& f, int row)
{
    return {f.Text6[row].Text, f.Text7[row].Text, f.Text8[row].Text, f.Text5[row].Text,
            f.Text10[row].Text};
}

TEST_F(Morvo3Test, StartsFromTheStoredSettings)
{
    writeTextLines(dir / kSettingsFileName, kStoredSettings);
    writeLanguage("Morvogb.txt");
    Morvo3& f = start();

    // Seven steel grades; the stored Nrstali 4 shows as ListIndex 3 because list indexes are
    // 0-based.
    EXPECT_EQ(f.cmbStal.List().size(), 7u);
    EXPECT_EQ(f.cmbStal.Text(), "18G2,18G2A");
    EXPECT_EQ(f.cmbStal.ListIndex(), 3);
    EXPECT_EQ(f.cmbBeton.List(), (std::vector<std::string>{"B15", "B17.5", "B20", "B25", "B30"}));
    EXPECT_EQ(f.cmbBeton.Text(), "B20");
    // Class 3 under standard 0 is B20, giving Eb 27000 and the computed n 7.59, as in the class
    // table.
    EXPECT_EQ(k.Klasa_bet, "B20");
    EXPECT_EQ(k.Eb, 27000);
    EXPECT_FLOAT_EQ(k.n_Eb, 7.59f);
    EXPECT_EQ(f.Text2.Text, "7.59");

    EXPECT_TRUE(f.Jezyk[2].Value);
    EXPECT_TRUE(f.Norma[0].Value);
    EXPECT_TRUE(f.Wsp_n[0].Value);
    EXPECT_TRUE(f.optHsruby[1].Value);
    EXPECT_TRUE(f.optRTF[2].Value);
    EXPECT_TRUE(f.Option1[1].Value);
    for (const auto* options : {&f.Jezyk[0], &f.Jezyk[1], &f.Norma[1], &f.Wsp_n[1],
                                &f.optHsruby[0], &f.optRTF[0], &f.Option1[0]})
        EXPECT_FALSE(options->Value) << options->Name;

    EXPECT_EQ(f.txtNaz_proj.Text, "Hala – stopa A, oś 3");
    EXPECT_EQ(f.txtNr_strony.Text, "3");
    // Each language line holds its own number, so "Morvogb.txt 66" at index 66 shows the lines
    // land 1-based; the stored Jezyk 2 is the one loaded.
    EXPECT_EQ(k.Teksty[66], "Morvogb.txt 66");
    EXPECT_EQ(f.Jezyk_wczytany, 2);
    // Loads are stored in tenths: 1000 shows as 100, 205 as 20.5, -124 as -12.4, 15 as 1.5.
    EXPECT_EQ(rowTexts(f, 0), (std::vector<std::string>{"100", "20.5", "0", "0", "0"}));
    EXPECT_EQ(rowTexts(f, 1), (std::vector<std::string>{"-12.4", "0", "0", "1.5", "-2"}));
    EXPECT_EQ(rowTexts(f, 5), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // The field shows 1 and row 0 is enabled, yet k.Liczba_przyp stays 0 until the count field
    // loses the focus.
    for (int row = 0; row < Morvo3::kLoadRows; ++row)
        EXPECT_EQ(f.Text6[row].Enabled && f.Text10[row].Enabled, row == 0) << row;
    EXPECT_EQ(f.Text1.Text, "1");
    EXPECT_EQ(k.Liczba_przyp, 0);
    EXPECT_EQ(f.Text3.Text, "1500");
    EXPECT_EQ(f.Text4.Text, "900");
    // The stored length of 1500 mm becomes Lx_cm 150.
    EXPECT_FLOAT_EQ(k.Lx_cm, 150);
    EXPECT_FALSE(f.Picture3.canvas().drawing().empty());
    EXPECT_FALSE(f.Picture1.canvas().drawing().empty());

    // The form opens on tab 1 with the focus on Text1, centred on the screen: Left is half the
    // spare width in twips.
    EXPECT_EQ(f.SSTab1.Tab, 1);
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    EXPECT_FLOAT_EQ(f.Geometry.Left, (kScreenWidth - f.Geometry.Width) / 2);
    EXPECT_FLOAT_EQ(f.Geometry.Top, (kScreenHeight - f.Geometry.Height) / 2);
}

// Standard 1 with class 4 gives B30 from its four-class list; " 1 750" sets Tryb_n 1 and n in
// hundredths, 750 meaning 7.5.
TEST_F(Morvo3Test, AStoredGivenRatioIsKeptAndTheFourClassListShown)
{
    auto lines = kStoredSettings;
    lines[0] = " 1            Norma";
    lines[3] = " 4            Nrbetonu";
    lines[5] = " 1            750";
    writeTextLines(dir / kSettingsFileName, lines);
    writeLanguage("Morvogb.txt");
    Morvo3& f = start();
    EXPECT_EQ(f.cmbBeton.List().size(), 4u);
    EXPECT_EQ(f.cmbBeton.Text(), "B30");
    EXPECT_EQ(k.Eb, 30500);
    EXPECT_TRUE(f.Wsp_n[1].Value);
    EXPECT_EQ(f.Text2.Text, "7.5");
}

// With no settings and no language file the missing language is reported, and the form defaults
// stand: B20, n 7.45, and row 0 at 100 in its first three fields.
TEST_F(Morvo3Test, WithoutFilesTheFieldsKeepTheirDefaultsAndTheMissingLanguageIsReported)
{
    messages.expect("Nie można odczytać pliku tekstów wyników w wybranym języku.");
    Morvo3& f = start();
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(f.cmbBeton.Text(), "B20");
    EXPECT_EQ(f.cmbStal.Text(), "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(f.Text2.Text, "7.45");
    EXPECT_EQ(rowTexts(f, 0), (std::vector<std::string>{"100", "100", "100", "0", "0"}));
    EXPECT_EQ(f.Text3.Text, "1200");
    EXPECT_EQ(f.txtNr_strony.Text, "1");
}

// Typed count text, the refusal message expected or nullptr when taken, the count k ends with, and
// the text the field ends with.
struct CountCase {
    const char* typed;
    const char* refusal;  // nullptr: taken
    Integer count;
    const char* shown;
};

constexpr const char* kCountRange = "Pole „Liczba przypadków obciążenia” przyjmuje wartości od 1 do 6";

class CaseCount : public Morvo3Test, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CaseCount, IsTakenWhenTheFieldLosesTheFocus)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    // A count of 3 is taken first, so a refused entry can be seen to restore it.
    f.edit(f.Text1, "3");
    leave(f.Text1);
    ASSERT_EQ(k.Liczba_przyp, 3);

    const CountCase& c = GetParam();
    // A message is queued only for a refusal; allShown then checks the queued one was shown.
    if (c.refusal) messages.expect(c.refusal);
    f.edit(f.Text1, c.typed);
    leave(f.Text1);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Liczba_przyp, c.count);
    EXPECT_EQ(f.Text1.Text, c.shown);
    // Rows below the count are enabled in all five columns and the rest disabled; a count of 0
    // enables none.
    for (int row = 0; row < Morvo3::kLoadRows; ++row) {
        const bool enabled = row < c.count;
        for (const auto* column : {&f.Text6, &f.Text7, &f.Text8, &f.Text5, &f.Text10})
            EXPECT_EQ((*column)[row].Enabled, enabled) << (*column)[row].Name;
    }
}

// "9" is taken as 6 without a message, while "40000" and "-1" are refused with the range text and
// keep 3. " 4,5 " is taken as 4 while the field keeps the typed text. Empty and word text are
// refused as not a number.
INSTANTIATE_TEST_SUITE_P(Morvo3, CaseCount,
                         ::testing::Values(CountCase{"9", nullptr, 6, "6"},
                                           CountCase{"6", nullptr, 6, "6"},
                                           CountCase{"2", nullptr, 2, "2"},
                                           CountCase{"0", nullptr, 0, "0"},
                                           CountCase{" 4,5 ", nullptr, 4, " 4,5 "},
                                           CountCase{"40000", kCountRange, 3, "3"},
                                           CountCase{"-1", kCountRange, 3, "3"},
                                           CountCase{"", kNotANumber, 3, "3"},
                                           CountCase{"dwa", kNotANumber, 3, "3"}));

// Refused before any count was taken, the field shows the count not yet taken, 0, and row 0 is
// disabled.
TEST_F(Morvo3Test, ARefusedFirstEntryShowsTheCountNotYetTaken)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    messages.expect("Podany ciąg znaków nie tworzy liczby");
    f.edit(f.Text1, "x");
    leave(f.Text1);
    EXPECT_EQ(f.Text1.Text, "0");
    EXPECT_FALSE(f.Text6[0].Enabled);
}

// Typing alone takes nothing. Selecting tab 2 takes the count and moves the focus to the first
// load field, with Lx still 1200. Only on tab 3 is the typed 2000 taken into Lx_mm, with the focus
// on cmdDodaj4.
TEST_F(Morvo3Test, TheTabControlLosingTheFocusTakesTheCountAndRedrawsOnlyOnTheBoltsPage)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    f.edit(f.Text1, "2");
    f.edit(f.Text3, "2000");
    f.selectTab(f.SSTab1, 2);
    EXPECT_EQ(k.Liczba_przyp, 2);
    EXPECT_EQ(f.ActiveControl(), &f.Text6[0]);
    EXPECT_EQ(k.Lx_mm, 1200);
    f.selectTab(f.SSTab1, 3);
    EXPECT_EQ(f.ActiveControl(), &f.cmdDodaj4);
    EXPECT_EQ(k.Lx_mm, 2000);
}

// The stored standard and class position, then the class shown, the position and Eb after
// switching to the other standard, and the ratio shown.
struct StandardSwitch {
    Integer from;
    Integer position;
    const char* shown;
    Integer newPosition;
    Single Eb;
    const char* ratio;
};

class SwitchingTheStandard : public Morvo3Test,
                             public ::testing::WithParamInterface<StandardSwitch> {};

TEST_P(SwitchingTheStandard, KeepsTheClassAndUpdatesEbAndTheComputedRatioAtOnce)
{
    const StandardSwitch& c = GetParam();
    auto lines = kStoredSettings;
    lines[0] = " " + std::to_string(c.from) + "            Norma";
    lines[3] = " " + std::to_string(c.position) + "            Nrbetonu";
    writeTextLines(dir / kSettingsFileName, lines);
    writeLanguage("Morvogb.txt");
    Morvo3& f = start();
    // Norma is 0 or 1, so this picks the other standard.
    const Integer to = 1 - c.from;
    f.selectTab(f.SSTab1, 0);
    f.click(f.Norma[to]);

    EXPECT_EQ(k.Norma, to);
    EXPECT_EQ(f.cmbBeton.List().size(), to == 0 ? 5u : 4u);
    EXPECT_EQ(f.cmbBeton.Text(), c.shown);
    EXPECT_EQ(k.Nrbetonu, c.newPosition);
    EXPECT_EQ(k.Eb, c.Eb);
    EXPECT_EQ(f.Text2.Text, c.ratio);
}

// Classes carry over by name. B17.5, position 2 under standard 0, has no match under standard 1
// and falls to B15. B20, position 2 under standard 1, becomes position 3 under standard 0.
INSTANTIATE_TEST_SUITE_P(
    Morvo3, SwitchingTheStandard,
    ::testing::Values(StandardSwitch{0, 1, "B15", 1, 26000, "7.88"},
                      StandardSwitch{0, 2, "B15", 1, 26000, "7.88"},
                      StandardSwitch{0, 3, "B20", 2, 27500, "7.45"},
                      StandardSwitch{0, 4, "B25", 3, 29000, "7.07"},
                      StandardSwitch{0, 5, "B30", 4, 30500, "6.72"},
                      StandardSwitch{1, 1, "B15", 1, 23100, "8.87"},
                      StandardSwitch{1, 2, "B20", 3, 27000, "7.59"},
                      StandardSwitch{1, 3, "B25", 4, 30000, "6.83"},
                      StandardSwitch{1, 4, "B30", 5, 32400, "6.33"}));

// The stored settings hold B20 under standard 0; with n given as 7.5, the switch changes Eb to
// 27500 while n stays 7.5.
TEST_F(Morvo3Test, SwitchingTheStandardKeepsAGivenRatio)
{
    auto lines = kStoredSettings;
    lines[5] = " 1            750";
    writeTextLines(dir / kSettingsFileName, lines);
    writeLanguage("Morvogb.txt");
    Morvo3& f = start();
    f.selectTab(f.SSTab1, 0);
    f.click(f.Norma[1]);
    EXPECT_EQ(f.cmbBeton.Text(), "B20");
    EXPECT_EQ(k.Eb, 27500);
    EXPECT_FLOAT_EQ(k.n_Eb, 7.5f);
    EXPECT_EQ(f.Text2.Text, "7.5");
}

// Removing the Polish file after start proves that clicking Polish again reads nothing: no
// message, and Teksty keeps its text. Language 3 has no file, so it is reported, yet k.Jezyk still
// becomes 3.
TEST_F(Morvo3Test, ChoosingTheLanguageLoadedDoesNotReadItAgain)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    std::filesystem::remove(dir / "Morvopl.txt");
    f.selectTab(f.SSTab1, 0);
    f.click(f.Jezyk[0]);
    EXPECT_EQ(k.Teksty[1], "Morvopl.txt 1");
    messages.expect("Nie można odczytać pliku tekstów wyników w wybranym języku.");
    f.click(f.Jezyk[3]);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(k.Jezyk, 3);
    f.click(f.optRTF[1]);
    EXPECT_EQ(k.Tryb_RTF, 1);
}

// paint copies k.Strona into the page field and returns the form to tab 1, even from tab 3.
TEST_F(Morvo3Test, PaintingShowsTheFirstPageNumberAndTheGeneralPage)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    f.selectTab(f.SSTab1, 3);
    k.Strona = 12;
    f.paint();
    EXPECT_EQ(f.txtNr_strony.Text, "12");
    EXPECT_EQ(f.SSTab1.Tab, 1);
}

// The two ways a user ends the program; each EndingTheProgram test runs once with each.
enum class Ending { EndButton, CloseBox };

class EndingTheProgram : public Morvo3Test, public ::testing::WithParamInterface<Ending> {
protected:
    void end(Morvo3& f)
    {
        if (GetParam() == Ending::EndButton) f.click(f.cmdKoniec);
        else f.closeBox();
    }
};

// Jezyk[2] is chosen before ending, so the saved language line, the seventh, starts with " 2".
TEST_P(EndingTheProgram, SavesTheSettingsThenEnds)
{
    writeLanguage("Morvopl.txt");
    writeLanguage("Morvogb.txt");
    Morvo3& f = start();
    f.edit(f.Text1, "2");
    f.selectTab(f.SSTab1, 0);
    f.click(f.Jezyk[2]);
    end(f);
    EXPECT_TRUE(display.ended());
    EXPECT_TRUE(f.unloaded());
    const auto saved = readTextLines(dir / kSettingsFileName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at(6).substr(0, 2), " 2");
}

// The user is told why and chooses: stay, so the settings are not lost, or end without them.
TEST_P(EndingTheProgram, SettingsThatCannotBeWrittenAreToldAndTheUserChoosesWhetherItEnds)
{
    writeLanguage("Morvopl.txt");
    Morvo3& f = start();
    std::filesystem::create_directory(dir / kSettingsFileName);  // the file cannot replace it
    const std::string told = "Nie można zapisać ustawień w pliku Morvo.cfg: w miejscu pliku stoi folder "
                             "(Is a directory).\r\nCzy zakończyć program bez zapisania ustawień?";
    // Answering No keeps the form loaded and the program running; the same question answered Yes
    // then ends it without saving.
    messages.expect(told, MsgAnswer::No);
    end(f);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    EXPECT_FALSE(display.ended());
    EXPECT_TRUE(f.loaded());

    messages.expect(told, MsgAnswer::Yes);
    end(f);
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(display.ended());
    EXPECT_TRUE(f.unloaded());
}

INSTANTIATE_TEST_SUITE_P(Morvo3, EndingTheProgram,
                         ::testing::Values(Ending::EndButton, Ending::CloseBox));

}  // namespace
}  // namespace morvo
