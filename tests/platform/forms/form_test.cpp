/*
 * Exercises the Form model with no window. It covers loading and unloading through FormInstance,
 * the close box with QueryUnload, the order of focus and click events, which controls on tab pages
 * and in frames can be reached, option groups, key filtering, Enter and Esc, and the ComboBox
 * list. LogForm puts most of its controls on page 0 of a tab control and one button on page 1,
 * with two options inside a frame. It appends each event to log, so the tests can compare both the
 * events and their order.
 */
#include "forms/form.h"
#include "forms/form_instance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo {
namespace {

// A small form that logs its events.
class LogForm : public Form {
public:
    LogForm() : Form("LogForm")
    {
        // add places a control and can take a container and a page; it returns the control so that
        // a property can be set in the same line.
        add(tabs, "tabs", pixels(0, 0, 300, 200)).TabCaption = {"A", "B"};
        add(name, "name", pixels(10, 10, 100, 24), &tabs, 0);
        add(ok, "ok", pixels(10, 40, 80, 24), &tabs, 0).Caption = "&OK";
        add(frame, "frame", pixels(10, 70, 200, 80), &tabs, 0);
        // Both inFrame options sit in frame, so they form one group apart from onPage.
        for (int i = 0; i < 2; ++i) add(inFrame[i], indexed("inFrame", i), pixels(5, 20 + 24 * i, 90, 20), &frame);
        add(onPage, "onPage", pixels(10, 160, 90, 20), &tabs, 0);
        add(later, "later", pixels(10, 10, 80, 24), &tabs, 1);
        name.LostFocus = [this] { log.push_back("name.LostFocus"); };
        ok.GotFocus = [this] { log.push_back("ok.GotFocus"); };
        ok.Click = [this] { log.push_back("ok.Click"); };
        later.Click = [this] { log.push_back("later.Click"); };
        // Setting key to 0 drops it, so only digits get through.
        name.KeyPress = [](char32_t& key) {
            if (key < U'0' || key > U'9') key = 0;
        };
    }

    TabControl tabs;
    TextBox name;
    CommandButton ok, later;
    Frame frame;
    std::array<OptionButton, 2> inFrame;
    OptionButton onPage;

    std::vector<std::string> log;
    int loads = 0;
    bool refuseClose = false;

protected:
    void Form_Load() override { ++loads; }
    // Cancel follows refuseClose, which lets a test make the close box fail.
    void Form_QueryUnload(bool& Cancel) override { Cancel = refuseClose; }
};

// While the form stays loaded, get() returns the same form, and Hide keeps the text of its field.
// After Unload, get() gives a loaded form whose Form_Load has run once and whose field is empty
// again.
TEST(FormLifecycle, LoadRunsFormLoadOncePerLoadAndUnloadEndsTheInstance)
{
    FormInstance<LogForm> instance([] { return std::make_unique<LogForm>(); });
    LogForm& first = instance.get();
    first.name.Text = "kept";
    first.Show();
    first.Hide();
    EXPECT_EQ(&instance.get(), &first);
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(first.name.Text, "kept");
    EXPECT_FALSE(first.visible());

    first.Unload();
    LogForm& second = instance.get();
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.name.Text, "");
    EXPECT_TRUE(second.loaded());
}

TEST(FormLifecycle, CloseBoxUnloadsUnlessTheFormRefuses)
{
    LogForm form;
    form.Show();
    form.refuseClose = true;
    // closeBox runs QueryUnload first: with Cancel set the form stays loaded, and otherwise it is
    // unloaded and hidden.
    form.closeBox();
    EXPECT_TRUE(form.loaded());
    form.refuseClose = false;
    form.closeBox();
    EXPECT_TRUE(form.unloaded());
    EXPECT_FALSE(form.visible());
}

TEST(FormEvents, LostFocusComesBeforeTheClickOfTheNextControl)
{
    LogForm form;
    // Clicking ok takes focus from name, so name.LostFocus fires before ok.GotFocus, and both come
    // before ok.Click.
    form.edit(form.name, "12");
    form.click(form.ok);
    EXPECT_EQ(form.log, (std::vector<std::string>{"name.LostFocus", "ok.GotFocus", "ok.Click"}));
    EXPECT_EQ(form.ActiveControl(), &form.ok);
}

TEST(FormEvents, ControlsThatCannotBeReachedGetNoEvents)
{
    LogForm form;
    // later is on the page that is not shown, ok is disabled and inFrame[1] is inside a disabled
    // frame. None of them gets an event or focus, and the option is not set.
    form.click(form.later);                 // on the page not shown
    form.ok.Enabled = false;
    form.click(form.ok);
    form.frame.Enabled = false;
    form.click(form.inFrame[1]);            // inside a disabled frame
    EXPECT_TRUE(form.log.empty());
    EXPECT_FALSE(form.inFrame[1].Value);
    EXPECT_EQ(form.ActiveControl(), nullptr);

    form.selectTab(form.tabs, 1);
    form.click(form.later);
    EXPECT_EQ(form.log, std::vector<std::string>{"later.Click"});
}

TEST(FormEvents, OptionsOfOneContainerExcludeEachOther)
{
    LogForm form;
    // select sets onPage without a click. Of the two frame options only the last one clicked stays
    // set, while onPage, in another container, keeps its value.
    form.select(form.onPage);
    form.click(form.inFrame[0]);
    form.click(form.inFrame[1]);
    EXPECT_FALSE(form.inFrame[0].Value);
    EXPECT_TRUE(form.inFrame[1].Value);
    EXPECT_TRUE(form.onPage.Value);
}

TEST(FormEvents, KeyPressHandlerCanDropAKey)
{
    LogForm form;
    EXPECT_EQ(form.keyPress(form.name, U'7'), U'7');
    // keyPress returns the key as the handler left it, so 0 means it was dropped.
    EXPECT_EQ(form.keyPress(form.name, U'x'), 0u);
}

// Enter presses the focused button, else the default one; Esc the cancel button, else it closes
// a dialog as its close box does and leaves a window that is not a dialog alone.
TEST(FormEvents, EnterAndEscapePressTheirButtons)
{
    LogForm form;
    form.Show();
    form.later.Default = true;
    form.later.Cancel = true;
    form.selectTab(form.tabs, 1);
    // The focus is on the tab control rather than on a button, so Enter goes to the Default button
    // and Esc to the Cancel button, both later on the shown page 1.
    form.SetFocus(form.tabs);
    form.enterKey();
    form.escapeKey();
    EXPECT_EQ(form.log, (std::vector<std::string>{"later.Click", "later.Click"}));

    form.log.clear();
    form.selectTab(form.tabs, 0);
    form.click(form.ok);
    form.enterKey();                        // the focused button, not the default one
    EXPECT_EQ(form.log, (std::vector<std::string>{"ok.GotFocus", "ok.Click", "ok.Click"}));

    form.log.clear();
    form.edit(form.name, "1");
    // later is on the hidden page, so neither Enter nor Esc finds a button, and a form shown
    // without Show(true) stays open.
    form.enterKey();                        // the default button is on the page not shown
    form.escapeKey();
    EXPECT_EQ(form.log, std::vector<std::string>{});
    EXPECT_TRUE(form.loaded());             // not a dialog

    // Shown modally, the form counts as a dialog, so Esc with no reachable Cancel button closes it
    // like the close box.
    form.Show(true);
    form.escapeKey();
    EXPECT_TRUE(form.unloaded());
}

TEST(ComboBoxModel, TextSelectsTheEntryThatEqualsIt)
{
    // setText selects the entry equal to the text, or sets ListIndex to -1 and keeps the text.
    // setListIndex writes the entry's text, and Clear resets the index to -1.
    ComboBox box;
    box.AddItem("B15");
    box.AddItem("B20");
    box.setText("B20");
    EXPECT_EQ(box.ListIndex(), 1);
    box.setText("Wybierz");
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), "Wybierz");
    box.setListIndex(0);
    EXPECT_EQ(box.Text(), "B15");
    box.Clear();
    EXPECT_EQ(box.ListIndex(), -1);
}

}  // namespace
}  // namespace morvo
