/*
 * Tests the dialog that sets the stiffness ratio n. Scripted services stand in for the screen, the
 * input box and the message box, and a comma locale makes numbers show with a decimal comma. The
 * fixture builds the dialog over its n_Eb, Eb and Text2. press() shows the dialog modally with a
 * script that clicks one of the three buttons. Tests then check the value written back, the text
 * shown, whether the dialog closed, and which messages were raised.
 */
#include "common/morvopon.h"
#include "dialogs/scripted_dialogs.h"
#include "support/scripted_services.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

class MorvoPonTest : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    // Shows the dialog modally; the user presses the button.
    void press(int button)
    {
        // The script runs while the dialog is modal and clicks the button by index in cmdn.
        display.expectModal("MorvoPon", [button](Form& form) {
            form.click(static_cast<MorvoPon&>(form).cmdn[button]);
        });
        display.showModal(dialog);
    }

    // The guard switches the format locale for the fixture's lifetime. That is why captions read
    // "7,45" and "8,5".
    test::FormatLocaleGuard locale{test::commaLocale()};
    Single n_Eb = 8.5f;
    Single Eb = 27500;
    TextBox Text2;
    // The dialog is declared after the fields it writes back to, so they are constructed before
    // it.
    MorvoPon dialog{forms, n_Eb, Eb, Text2};
};

TEST_F(MorvoPonTest, OffersTheRecommendedAndTheComputedRatio)
{
    dialog.Load();
    EXPECT_EQ(dialog.Label1.Caption,
              "PN zaleca przyjmowanie współczynnika n = 6\r\nDla podanej marki betonu n = 7,45\r\n"
              "Podaj wartość wspólczynnika");
    EXPECT_EQ(dialog.cmdn[1].Caption, "7,45");
    EXPECT_EQ(dialog.cmdn[0].Caption, "n=6");
    EXPECT_EQ(dialog.cmdn[2].Caption, "Inna wartość");
    // The dialog is centred horizontally on the scripted screen.
    EXPECT_FLOAT_EQ(dialog.Geometry.Left, (screen.size().width - dialog.Geometry.Width) / 2);
    dialog.activate();
    EXPECT_EQ(dialog.ActiveControl(), &dialog.cmdn[0]);
}

struct Choice {
    int button;
    std::optional<std::string> answer;  // of the input box for "Inna wartość"
    Single n;
    const char* shown;
};

class PressingAButton : public MorvoPonTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(PressingAButton, SetsNAndTheCallersFieldAndCloses)
{
    const Choice& c = GetParam();
    // Only the third button asks for a value. allAsked then checks that the expected prompt was
    // shown.
    if (c.button == 2) inputs.expect("Podaj stosunek współczynników sztywności n=E/Eb", c.answer);
    press(c.button);
    EXPECT_TRUE(inputs.allAsked());
    EXPECT_FLOAT_EQ(n_Eb, c.n);
    EXPECT_EQ(Text2.Text, c.shown);
    EXPECT_TRUE(dialog.unloaded());
}

// Both a point ("8.25") and a comma ("5,5") are accepted. An empty answer or a cancelled box
// (nullopt) falls back to n = 6, which is shown as "6,".
INSTANTIATE_TEST_SUITE_P(MorvoPon, PressingAButton,
                         ::testing::Values(Choice{0, {}, 6, "6,"},
                                           Choice{1, {}, 7.45f, "7,45"},
                                           Choice{2, "8.25", 8.25f, "8,25"},
                                           Choice{2, "5,5", 5.5f, "5,5"},
                                           Choice{2, "", 6, "6,"},
                                           Choice{2, std::nullopt, 6, "6,"}));

TEST_F(MorvoPonTest, TheOwnValueIsAskedWithTheCurrentRatio)
{
    inputs.expect("Podaj stosunek współczynników sztywności n=E/Eb", "9");
    press(2);
    const InputRequest& asked = inputs.asked().at(0);
    EXPECT_EQ(asked.title, "Stosunek współczynników sztywności");
    // The prompt's default text is the current n, 8.5, formatted with a comma.
    EXPECT_EQ(asked.defaultText, "8,5");
}

// An answer and the message that refuses it.
class RefusedAnswer : public MorvoPonTest,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(RefusedAnswer, IsToldAndKeepsNWithTheDialogOpen)
{
    Text2.Text = "8,5";
    // Expectations are set inside the modal script, because the refusal keeps the dialog open.
    display.expectModal("MorvoPon", [this](Form& form) {
        auto& pon = static_cast<MorvoPon&>(form);
        inputs.expect("Podaj stosunek współczynników sztywności n=E/Eb", std::string(GetParam().first));
        messages.expect(GetParam().second);
        form.click(pon.cmdn[2]);
        EXPECT_TRUE(form.visible());
        EXPECT_FLOAT_EQ(n_Eb, 8.5f);
        EXPECT_EQ(Text2.Text, "8,5");
        // Closing by the box ends the modal loop, which the refused click does not.
        form.closeBox();
    });
    display.showModal(dialog);
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Critical);
    EXPECT_FLOAT_EQ(n_Eb, 8.5f);
}

// Text that is not a number and values outside 1 to 50 are refused. The out-of-range values
// include 0, 50.01 and 1e60.
INSTANTIATE_TEST_SUITE_P(MorvoPon, RefusedAnswer,
                         ::testing::Values(std::pair{"siedem", "Podany ciąg znaków nie tworzy liczby"},
                                           std::pair{"7,5 kN", "Podany ciąg znaków nie tworzy liczby"},
                                           std::pair{"0", "Pole „Es/Eb” przyjmuje wartości od 1 do 50"},
                                           std::pair{"-3", "Pole „Es/Eb” przyjmuje wartości od 1 do 50"},
                                           std::pair{"50,01", "Pole „Es/Eb” przyjmuje wartości od 1 do 50"},
                                           std::pair{"1e60", "Pole „Es/Eb” przyjmuje wartości od 1 do 50"}));

}  // namespace
}  // namespace morvo
