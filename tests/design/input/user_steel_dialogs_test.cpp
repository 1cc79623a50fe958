/*
 * Drives the user steel dialogs, KGM8 for anchor steel and KGM8b for plate steel, with scripted
 * messages and forms; each test starts from an earlier confirmed anchor grade in k. Confirming
 * copies the typed values into k and clears k.Stal_anul. Every refusal shows a message, leaves the
 * dialog open, sets k.Stal_anul and keeps the earlier grade. Cancel and Esc close the dialog with
 * k.Stal_anul set.
 */
#include "common/messages.h"
#include "dialogs/scripted_dialogs.h"
#include "input/user_steel_dialogs.h"
#include "support/scripted_services.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

class UserSteel : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    // A grade confirmed earlier, as the settings file brings it.
    void SetUp() override
    {
        k.Su_nazwa = "S235";
        k.Su_fd = 205;
        k.Su_fimax = 40;
        k.Su_Re = 235;
        k.Su_Rm = 360;
        // The largest bolt diameter of the design; a largest anchor diameter below it is refused.
        k.Fi_max = 24;
    }

    // Opens the dialog, types the fields, presses OK.
    template <typename Dialog>
    Dialog& confirm(Dialog& dialog, const std::vector<std::string>& fields)
    {
        dialog.Load();
        dialog.Show();
        dialog.edit(dialog.Text1, fields[0]);
        // fields[0] is the name in Text1; the rest go to Text2(0), Text2(1) and so on.
        for (std::size_t i = 1; i < fields.size(); ++i) dialog.edit(dialog.Text2[i - 1], fields[i]);
        dialog.click(dialog.cmdOK);
        return dialog;
    }

    // Formatting runs with a point as the decimal sign; the dialogs still read a comma, as "305,5"
    // shows.
    test::FormatLocaleGuard locale{test::pointLocale()};
    MorvoK k;
};

TEST_F(UserSteel, AnchorSteelRefusalsKeepTheEarlierGrade)
{
    struct Case {
        std::vector<std::string> fields;  // name, fd, largest diameter, Rm, Re
        const char* message;
        const char* focus;                // where the user is sent, or nothing
    };
    // Text2(0) is fd, Text2(1) the largest diameter, Text2(2) Rm and Text2(3) Re. fd must stay
    // below Re (fd = Re = 355 is refused) and Rm must not be below Re. Diameters 8 and 120 fall
    // outside the expected range, and 20 is thinner than the design's 24 mm bolt.
    const Case cases[] = {
        {{"S355", "abc", "40", "490", "355"}, kNotANumber, nullptr},
        {{"", "305", "40", "490", "355"}, "Podaj nazwę materiału", nullptr},
        {{"S355", "305", "8", "490", "355"}, "Nieoczekiwana max. średnica", "Text2(1)"},
        {{"S355", "305", "120", "490", "355"}, "Nieoczekiwana max. średnica", "Text2(1)"},
        {{"S355", "305", "20", "490", "355"}, "Conajmniej jedna śruba jest grubsza!", "Text2(1)"},
        {{"S355", "305", "40", "0", "355"}, "Musisz wypełnic wszystkie pola", "Text1"},
        {{"S355", "355", "40", "490", "355"}, "Nieprawidłowe parametry materiału", "Text2(0)"},
        {{"S355", "305", "40", "300", "355"}, "Nieprawidłowe parametry materiału", "Text2(0)"},
        {{"S355", "-5", "40", "490", "355"}, "Pole „Wytrzymałość obliczeniowa” przyjmuje wartości od 50 do 1500",
         "Text2(0)"},
        {{"S355", "305", "40", "1e30", "355"}, "Pole „Wytrzymałość na rozciąganie” przyjmuje wartości od 50 do 1500",
         "Text2(2)"},
        {{"S355", "305", "40", "1e30", "1e29"}, "Pole „Wytrzymałość na rozciąganie” przyjmuje wartości od 50 do 1500",
         "Text2(2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new dialog is made for each case, but k and the message log carry over, so shown()
        // ends up holding every case's message in order.
        KGM8 dialog(k, forms);
        messages.expect(c.message);
        confirm(dialog, c.fields);
        EXPECT_TRUE(messages.allShown());
        EXPECT_TRUE(dialog.visible());
        if (c.focus) {
            EXPECT_EQ(dialog.ActiveControl()->Name, c.focus);
        }
        EXPECT_TRUE(k.Stal_anul);
        EXPECT_EQ(k.Su_nazwa, "S235");
        EXPECT_EQ(k.Su_fd, 205);
        EXPECT_EQ(k.Su_fimax, 40);
    }
    // The empty-name message carries the user steel error title; the not-a-number message has
    // none.
    EXPECT_EQ(messages.shown()[1].title, "Błąd w opisie stali użytkownika");
    EXPECT_EQ(messages.shown()[0].title, "");
}

TEST_F(UserSteel, AnchorSteelConfirmed)
{
    KGM8 dialog(k, forms);
    dialog.Load();
    EXPECT_EQ(dialog.Text1.Text, "S235");
    EXPECT_EQ(dialog.Text2[2].Text, "360");  // Rm
    // "305,5" is read as 305.5 and the diameter 35.7 is cut down to 35; ft and fv follow from Rm
    // as 0.85 Rm and 0.45 Rm.
    confirm(dialog, {"S355", "305,5", "35.7", "490", "490"});  // Re = Rm is accepted
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_FALSE(k.Stal_anul);
    EXPECT_TRUE(k.Su_jest);
    EXPECT_EQ(k.Su_nazwa, "S355");
    EXPECT_FLOAT_EQ(k.Stal_fd, 305.5f);
    EXPECT_EQ(k.Su_fimax, 35);
    EXPECT_FLOAT_EQ(k.Stal_ft, 0.85f * 490);
    EXPECT_FLOAT_EQ(k.Stal_fv, 0.45f * 490);
}

TEST_F(UserSteel, CancelKeepsTheGradeButIsNotAConfirmation)
{
    KGM8 dialog(k, forms);
    dialog.Load();
    dialog.Show();
    // The typed name is dropped on cancel.
    dialog.edit(dialog.Text1, "inna");
    dialog.click(dialog.cmdCancel);
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_TRUE(k.Stal_anul);
    EXPECT_EQ(k.Su_nazwa, "S235");
}

// Tab runs from top to bottom: the name, the value fields, then the buttons; Enter confirms and
// Esc cancels.
TEST_F(UserSteel, TabOrderFollowsTheFieldsAndTheKeysPressTheButtons)
{
    KGM8 dialog(k, forms);
    std::vector<std::string> order;
    // Collects the focusable controls in their tab order.
    for (const Control* control : dialog.controls())
        if (control->canFocus()) order.push_back(control->Name);
    EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "cmdOK",
                                               "cmdCancel"}));
    dialog.Load();
    dialog.Show(true);
    dialog.edit(dialog.Text2[0], "215");
    // Enter works as OK, so the edited fd reaches k.
    dialog.enterKey();
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_FALSE(k.Stal_anul);
    EXPECT_EQ(k.Su_fd, 215);

    KGM8b plate(k, forms);
    plate.Load();
    plate.Show(true);
    plate.escapeKey();
    EXPECT_TRUE(plate.unloaded());
    EXPECT_TRUE(k.Stal_anul);
}

TEST_F(UserSteel, ValueFieldsTakeDigitsSignsAndSeparatorsOnly)
{
    KGM8b dialog(k, forms);
    dialog.Load();
    // The value fields pass digits, signs and both decimal separators and swallow every other key
    // by returning 0; the name field takes letters.
    for (char32_t key : {U'7', U'-', U'+', U'.', U','}) EXPECT_EQ(dialog.keyPress(dialog.Text2[1], key), key);
    for (char32_t key : {U'a', U' ', U'e', U'ł'}) EXPECT_EQ(dialog.keyPress(dialog.Text2[0], key), 0u);
    EXPECT_EQ(dialog.keyPress(dialog.Text1, U'a'), U'a');
}

TEST_F(UserSteel, PlateSteel)
{
    struct Case {
        std::vector<std::string> fields;  // name, fd, largest thickness
        const char* message;
        const char* focus;
    };
    // Only the second case is accepted, so the values checked after the loop are its own. 119.9 mm
    // is cut down to 119, and the later refusals leave it untouched.
    const Case cases[] = {
        {{"", "215", "40"}, "Podaj nazwę materiału", "Text1"},
        {{"S235", "215", "119.9"}, nullptr, nullptr},
        {{"S235", "215", "7"}, "Nieoczekiwana max. grubość", "Text2(1)"},
        {{"S235", "0", "40"}, "Musisz określić fd", "Text2(0)"},
        {{"S235", "2000", "40"}, "Pole „Wytrzymałość obliczeniowa” przyjmuje wartości od 50 do 1500", "Text2(0)"},
    };
    for (const auto& c : cases) {
        KGM8b dialog(k, forms);
        if (c.message) messages.expect(c.message);
        confirm(dialog, c.fields);
        EXPECT_TRUE(messages.allShown());
        // k.Stal_anul is set after a refusal and cleared after the accepted case, whatever the
        // case before left in it.
        EXPECT_EQ(k.Stal_anul, c.message != nullptr);
        if (c.focus) {
            EXPECT_EQ(dialog.ActiveControl()->Name, c.focus);
        }
    }
    EXPECT_EQ(k.Sb_tmax, 119);
    EXPECT_EQ(k.Blacha_tmax, 119);
    EXPECT_FLOAT_EQ(k.Blacha_fd, 215);
    EXPECT_TRUE(k.Sb_jest);
}

}  // namespace
}  // namespace morvo
