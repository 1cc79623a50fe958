/*
 * Tests the anchor selection dialog for the most loaded bolt: a fixture fills a MorvoK block with
 * bolt data and marked report texts, queues the answers to the thickness prompt and the expected
 * message boxes, then opens the dialog. The tests check the tab offered for each diameter and
 * steel, the captions computed from the thickness, the report lines and anchor type written on OK,
 * and the drawing saved beside them. Answers and messages must be queued before opening, because
 * the thickness is asked during Load; a closed prompt unloads the dialog before it is shown.
 */
#include "common/messages.h"
#include "detail/dobor_morvo.h"
#include "dialogs/scripted_dialogs.h"
#include "support/format_locale_guard.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvo {
namespace {

// Every queued answer is paired with this prompt text in inputs.expect.
constexpr const char* kPrompt = "Podaj łączną grubość blachy czołowej i podlewki w mm";
// The not-a-number text followed by a CRLF line saying that zero was taken.
const std::string kZeroTaken = std::string(kNotANumber) + "\r\nPrzyjęto wartość ZERO.";

class AnchorDialog : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    AnchorDialog()
    {
        // Each drawing holds distinct bytes, so reading the saved Szkick.bmp tells which of the
        // three was chosen.
        for (int i = 1; i <= 3; ++i) {
            const auto file = dir / ("Kotwa" + std::to_string(i) + ".bmp");
            test::writeBytes(file, "drawing " + std::to_string(i));
            drawings.add(file);
        }
        // Report texts 21 to 32 become markers such as "<21>", so each expected line shows which
        // text starts it.
        for (int i = 21; i <= 32; ++i) k.Teksty[i] = "<" + std::to_string(i) + ">";
        // Bolt 2 is set as Nr_max_S, the slot whose diameter and area openAnswered fills in; the
        // steel strength and the Wsp_zak factors stay the same for every case.
        k.Liczba_srub = 2;
        k.Nr_max_S = 2;
        k.Stal_fd = 205;
        k.Wsp_zak1 = 40;
        k.Wsp_zak2 = 1.0f;
    }

    // Opens the dialog for bolt 2 of diameter d, steel Nrstali, answering the thickness box.
    Dobor_morvo& open(Integer d, Integer Nrstali, std::optional<std::string> thickness)
    {
        // std::nullopt stands for closing the prompt, as the cancel test uses it.
        inputs.expect(kPrompt, std::move(thickness));
        return openAnswered(d, Nrstali);
    }

    // Opens the dialog with the thickness box's answers already expected.
    Dobor_morvo& openAnswered(Integer d, Integer Nrstali)
    {
        k.Sr_fi[2] = d;
        // Only diameters listed in coreAreaOf may be passed here.
        k.Sr_As[2] = *coreAreaOf(d);
        k.Nrstali = Nrstali;
        // Assigning a new dialog destroys the one opened before, so a second open within a test
        // starts afresh.
        dialog = std::make_unique<Dobor_morvo>(mainAnchorChoice(k), forms, drawings, dir.path());
        dialog->Load();
        // A closed thickness prompt leaves the dialog unloaded after Load, and then it is never
        // shown.
        if (dialog->loaded()) dialog->Show(true);
        return *dialog;
    }

    static std::optional<Double> coreAreaOf(Integer d)
    {
        switch (d) {
        case 12: return 0.85;
        case 16: return 1.57;
        case 24: return 3.53;
        case 30: return 5.61;
        case 42: return 11.2;
        case 48: return 14.72;
        default: return std::nullopt;
        }
    }

    // A point decimal locale, so captions read "72.4 kN" whatever the machine's locale.
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::TempDir dir;
    ImageList drawings;
    MorvoK k;
    std::unique_ptr<Dobor_morvo> dialog;
};

TEST_F(AnchorDialog, TabsByDiameterAndSteel)
{
    struct Case {
        Integer d, Nrstali;
        const char* hookedCaption;
        const char* plateCaption;
        int tab;
        bool plateEnabled, ribShown;
        const char* sketch;               // the plate tab's drawing
        const char* bend;
    };
    // tab is the tab chosen on opening; plateEnabled is whether selecting the plate tab sticks;
    // ribShown is whether the L1 label shows. For example, M48 of steel 4 opens on the plate tab
    // with the rib and the third drawing.
    const Case cases[] = {
        {12, 5, "Morvo fajkowa (nie zalecane)", "Morvo płytkowa", 0, false, false, "Kotwa2.bmp", "D = 30 mm"},
        {16, 2, "Morvo fajkowa", "Morvo płytkowa (nie zalecane)", 0, false, false, "Kotwa2.bmp", "D = 40 mm"},
        {24, 2, "Morvo fajkowa", "Morvo płytkowa (nie zalecane)", 0, true, false, "Kotwa2.bmp", "D = 120 mm"},
        {24, 5, "Morvo fajkowa (nie zalecane)", "Morvo płytkowa", 1, true, false, "Kotwa2.bmp", "D = 120 mm"},
        {42, 3, "Morvo fajkowa", "Morvo płytkowa (nie zalecane)", 0, true, false, "Kotwa2.bmp", "D = 210 mm"},
        {48, 4, "Morvo fajkowa (nie zalecane)", "Morvo płytkowa", 1, true, true, "Kotwa3.bmp", "D = 240 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " mm, steel " + std::to_string(c.Nrstali));
        Dobor_morvo& w = open(c.d, c.Nrstali, "50");
        EXPECT_EQ(w.SSTab1.TabCaption, (std::vector<std::string>{c.hookedCaption, c.plateCaption}));
        EXPECT_EQ(w.SSTab1.Tab, c.tab);
        // For M12 and M16 the plate tab refuses the selection and Tab stays 0.
        w.selectTab(w.SSTab1, 1);
        EXPECT_EQ(w.SSTab1.Tab, c.plateEnabled ? 1 : 0);
        EXPECT_EQ(w.lblL1.Visible, c.ribShown);
        EXPECT_EQ(w.Picture1.Picture.filename(), c.sketch);
        EXPECT_EQ(w.lblD.Caption, c.bend);
        // A valid thickness of 50 mm raises no message.
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(AnchorDialog, CaptionsOfBothFamilies)
{
    Dobor_morvo& w = open(24, 2, "50");
    EXPECT_EQ(w.lblNazwa[0].Caption, "F-24-1550");
    EXPECT_EQ(w.lblNazwa[1].Caption, "P-24-650");
    EXPECT_EQ(w.lblNosnosc[0].Caption, "Nośność:   72.4 kN");
    EXPECT_EQ(w.lbldia[1].Caption, "d = 24 mm");
    EXPECT_EQ(w.lblLh.Caption, "Lh = 346 mm");
    EXPECT_EQ(w.lblLo[0].Caption, "Lo =1190 mm");
    EXPECT_EQ(w.lblLo[1].Caption, "Lo =610 mm");
    EXPECT_EQ(w.lbla.Caption, "a =110 mm");
    EXPECT_EQ(w.lblt.Caption, "t = 20 mm");
    EXPECT_EQ(w.lblLd[0].Caption, "Ld = 60 mm");
    EXPECT_EQ(w.lblLcalk[0].Caption, "Lcałk. =  1550 mm");
    EXPECT_EQ(w.lblLcalk[1].Caption, "Lcałk. =  650 mm");
    EXPECT_EQ(w.lblL1.Caption, "L1 = ");
    // After activation the focus rests on OK.
    w.activate();
    EXPECT_EQ(w.ActiveControl(), &w.cmdOK);
}

// A thickness that is not a number is told and taken as 0, and the dialog is still filled
// completely.
TEST_F(AnchorDialog, ThicknessThatIsNoNumberIsTakenAsZero)
{
    // A word and an empty answer both count as not a number.
    for (const char* answer : {"abc", ""}) {
        SCOPED_TRACE(answer);
        messages.expect(kZeroTaken);
        Dobor_morvo& w = open(24, 2, answer);
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(messages.shown().back().title, "");
        // Against 50 mm in CaptionsOfBothFamilies, a thickness of 0 shortens Lo and both total
        // lengths by 50 mm: 1190 to 1140, 650 to 600, 1550 to 1500.
        EXPECT_EQ(w.lblLo[0].Caption, "Lo =1140 mm");
        EXPECT_EQ(w.lblLcalk[1].Caption, "Lcałk. =  600 mm");
        EXPECT_EQ(w.lblNazwa[0].Caption, "F-24-1500");
        EXPECT_EQ(inputs.asked().back().title, "Morvo 2005 Pr");
    }
}

// A thickness outside 0 to 1000 mm is refused with the range and asked again, so the anchor and
// the report's last line carry only the thickness accepted. M30 hooked: 1330 + tpg + 70 + Lh,
// Lh = π/2 (150 + 30) + 150 = 432, rounded to 50 mm.
TEST_F(AnchorDialog, ThicknessOutsideItsRangeIsAskedAgain)
{
    struct Case {
        std::vector<std::string> answers;   // the last one is accepted
        const char* hooked;
        const char* lastLine;
    };
    // Traced with Lh = 432: 1330 + 0 + 70 + 432 = 1832 rounds to 1850; with 1000 mm, 2832 rounds
    // to 2850; with 50 mm, 1882 rounds to 1900. An answer of 999.6 is within range and appears as
    // 1000 mm.
    const Case cases[] = {
        {{"0"}, "F-30-1850", "<28>0 mm"},
        {{"1000"}, "F-30-2850", "<28>1000 mm"},
        {{"-500", "50"}, "F-30-1900", "<28>50 mm"},
        {{"1001", "40000", "1e400", "-0.1", "999.6"}, "F-30-2850", "<28>1000 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.front());
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            inputs.expect(kPrompt, c.answers[i]);
            // Each refused answer shows the range message before the next answer is taken, so
            // every answer after the first comes with one message.
            if (i > 0)
                messages.expect("Pole „Łączna grubość blachy czołowej i podlewki w mm” przyjmuje wartości od 0 do 1000");
        }
        Dobor_morvo& w = openAnswered(30, 2);
        ASSERT_TRUE(inputs.allAsked());
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(w.lblNazwa[0].Caption, c.hooked);
        w.click(w.cmdOK);
        // The thickness line is the last of the block, at index Ile_dobor.
        EXPECT_EQ(k.Linie_dobor[k.Ile_dobor], c.lastLine);
    }
}

// Closing the thickness prompt cancels the command: the dialog unloads before it is shown and
// the anchor block stays as it was.
TEST_F(AnchorDialog, ClosingTheThicknessPromptCancelsTheDialog)
{
    // A nonzero count shows that a closed prompt ends before the block is emptied.
    k.Ile_dobor = 4;
    Dobor_morvo& w = open(24, 2, std::nullopt);
    EXPECT_TRUE(w.unloaded());
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(k.Ile_dobor, 4);
    EXPECT_TRUE(messages.allShown());
}

// Return with the focus on OK accepts; Esc cancels.
TEST_F(AnchorDialog, ReturnAcceptsAndEscapeCancels)
{
    Dobor_morvo& w = open(24, 2, "50");
    w.activate();
    w.SetFocus(w.cmdOK);
    // Return on OK writes the same nine lines as the hooked M24 case in
    // OkWritesTheBlockOfTheTabShown.
    w.enterKey();
    EXPECT_TRUE(w.unloaded());
    EXPECT_EQ(k.Ile_dobor, 9);
    Dobor_morvo& again = open(24, 2, "50");
    // Reopening empties the block, and Esc leaves it empty.
    again.escapeKey();
    EXPECT_TRUE(again.unloaded());
    EXPECT_EQ(k.Ile_dobor, 0);
}

TEST_F(AnchorDialog, OkWritesTheBlockOfTheTabShown)
{
    struct Case {
        Integer d;
        int tab;
        std::vector<std::string> lines;
        Integer Typ_kotwy;
    };
    // Typ_kotwy 1 is hooked, 2 the plate anchor, 3 the plate anchor with the L1 rib line; each
    // number also selects the KotwaN drawing saved.
    const Case cases[] = {
        {24, 0,
         {"<21>F-24-1550", "<22> 72.4 kN", "<23>d = 24 mm", "<27>Ld = 60 mm", "<26>Lo =1190 mm",
          "<24>Lh = 346 mm", "<25>D = 120 mm", "<29>Lcałk. =  1550 mm<30>", "<28>50 mm"},
         1},
        {42, 1,
         {"<21>P-42-1100", "<22> 229.6 kN", "<23>d = 42 mm", "<27>Ld = 85 mm", "<26>Lo =1035 mm",
          "<31>150 x 150 x 20 mm", "<29>Lcałk. =  1100 mm<30>", "<28>50 mm"},
         2},
        {48, 1,
         {"<21>P-48-1150", "<22> 301.8 kN", "<23>d = 48 mm", "<27>Ld = 90 mm", "<26>Lo =1140 mm",
          "<31>170 x 170 x 20 mm", "<32>L1 = 160 mm", "<29>Lcałk. =  1150 mm<30>", "<28>50 mm"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        Dobor_morvo& w = open(c.d, 2, "50");
        w.selectTab(w.SSTab1, static_cast<Integer>(c.tab));
        w.click(w.cmdOK);
        ASSERT_EQ(k.Ile_dobor, static_cast<Integer>(c.lines.size()));
        // Report lines are indexed from 1.
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(k.Linie_dobor[i + 1], c.lines[i]) << i + 1;
        EXPECT_EQ(k.Typ_kotwy, c.Typ_kotwy);
        EXPECT_TRUE(w.unloaded());
        // The drawing of the anchor chosen, the hooked one included.
        EXPECT_EQ(test::readBytes(dir / "Szkick.bmp"), "drawing " + std::to_string(c.Typ_kotwy));
    }
}

// A drawing that cannot be saved (a full disk) is told, so no report shows an older one unsaid.
TEST_F(AnchorDialog, ADrawingThatCannotBeSavedIsTold)
{
    // A folder standing at the drawing's path makes saving it fail.
    std::filesystem::create_directory(dir / "Szkick.bmp");
    Dobor_morvo& w = open(24, 2, "50");
    messages.expect("Nie można zapisać rysunku kotwy \"" + (dir / "Szkick.bmp").string() +
                    "\": w miejscu pliku stoi folder (Is a directory).");
    w.click(w.cmdOK);
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(w.unloaded());
}

TEST_F(AnchorDialog, OpeningEmptiesTheBlockSoACancelLeavesNone)
{
    // The first OK writes the nine lines of hooked M24.
    open(24, 2, "50").click(dialog->cmdOK);
    ASSERT_EQ(k.Ile_dobor, 9);
    Dobor_morvo& w = open(24, 2, "50");
    // Opening alone empties the block, so a later cancel leaves no lines.
    EXPECT_EQ(k.Ile_dobor, 0);
    w.click(w.cmdAnuluj);
    EXPECT_EQ(k.Ile_dobor, 0);
    EXPECT_TRUE(w.unloaded());
}

}  // namespace
}  // namespace morvo
