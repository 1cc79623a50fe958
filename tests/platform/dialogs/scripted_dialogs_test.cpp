/*
 * Checks the scripted message box, input box and form display. Each is told in turn which dialogs
 * to expect, with the answer or the action for each. Each answers only those, records what was
 * shown and throws UnexpectedDialog for any other box or form.
 */
#include "dialogs/scripted_dialogs.h"
#include "forms/form.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(ScriptedMessageBox, AnswersTheExpectedBoxesAndRecordsThem)
{
    ScriptedMessageBox box;
    box.expect("Czy napewno?", MsgAnswer::No);
    EXPECT_EQ(box.show(Message("Czy napewno?", MsgIcon::None, "T", MsgButtons::YesNo)),
              MsgAnswer::No);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, "T");
    EXPECT_EQ(box.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(box.allShown());
}

TEST(ScriptedMessageBox, ABoxItDidNotExpectFailsTheTest)
{
    ScriptedMessageBox box;
    // A box whose text differs from the one expected still throws, and the expected one stays
    // unshown, so allShown is false.
    EXPECT_THROW(box.show(Message("niespodzianka")), UnexpectedDialog);
    box.expect("pierwszy");
    EXPECT_THROW(box.show(Message("drugi")), UnexpectedDialog);
    EXPECT_FALSE(box.allShown());
}

TEST(ScriptedInputBox, TellsCancelFromAnEmptyAnswer)
{
    ScriptedInputBox box;
    // An empty string is a confirmed empty answer and nullopt is Cancel; the two answers stay
    // apart.
    box.expect("Podaj", std::string());
    box.expect("Podaj", std::nullopt);
    EXPECT_EQ(box.ask(InputRequest("Podaj", "", "3")), std::optional<std::string>(""));
    EXPECT_EQ(box.ask(InputRequest("Podaj")), std::nullopt);
    EXPECT_EQ(box.asked()[0].defaultText, "3");
    EXPECT_THROW(box.ask(InputRequest("Inne")), UnexpectedDialog);
}

// The OK button hides the form, and every activation is counted.
class Dialog : public Form {
public:
    Dialog() : Form("Dialog") { add(ok, "ok", pixels(0, 0, 80, 24)).Click = [this] { Hide(); }; }
    CommandButton ok;
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

TEST(ScriptedFormDisplay, ShowsAModalFormToTheScriptedUser)
{
    ScriptedFormDisplay display;
    Dialog dialog;
    // The script runs while the form is shown modally. Clicking ok hides it and so ends showModal,
    // leaving the form loaded, hidden and activated once.
    display.expectModal("Dialog", [](Form& form) { form.click(static_cast<Dialog&>(form).ok); });
    display.showModal(dialog);
    EXPECT_TRUE(dialog.loaded());
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_EQ(display.shownModal(), std::vector<std::string>{"Dialog"});
}

TEST(ScriptedFormDisplay, AnUnexpectedFormOrOneLeftOpenFailsTheTest)
{
    ScriptedFormDisplay display;
    Dialog dialog;
    EXPECT_THROW(display.showModal(dialog), UnexpectedDialog);
    display.expectModal("Dialog", [](Form&) {});
    // Once expected, a form that the script leaves open throws too.
    EXPECT_THROW(display.showModal(dialog), UnexpectedDialog);
}

}  // namespace
}  // namespace morvo
