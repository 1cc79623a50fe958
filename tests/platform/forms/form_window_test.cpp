/*
 * Runs Form models in real Qt windows through QtFormDisplay and checks both directions. The
 * widgets show the model's captions, tool tips, geometry, pages, menus, status panels and
 * pictures. Edits, clicks, keys, the wheel and the close box on the widgets reach the model's
 * events and properties. Changes made to the model in code reach the widgets through
 * display.refreshAll(). Widgets are found by the names given to add.
 */
#include "canvas/bitmap.h"
#include "dialogs/scripted_dialogs.h"
#include "forms/form.h"
#include "qt/form_window.h"
#include "qt/qt_form_display.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace morvo {
namespace {

// Page 0 holds a field and a frame of two options, and the Dalej button stands below the tab
// control. Dalej counts its clicks and writes into the field, the field drops 'x', and activation
// puts the focus on the field.
class Sample : public Form {
public:
    Sample() : Form("Sample")
    {
        Caption = "Próba";
        // Only the width or the height of each pixels() rectangle is used, which sizes the form at
        // 320 by 200 pixels.
        Geometry.Width = pixels(0, 0, 320, 0).width;
        Geometry.Height = pixels(0, 0, 0, 200).height;
        add(tabs, "tabs", pixels(4, 4, 312, 150)).TabCaption = {"&Pierwsza", "&Druga"};
        add(count, "count", pixels(10, 10, 80, 24), &tabs, 0).ToolTipText = "liczba";
        add(frame, "frame", pixels(10, 40, 200, 70), &tabs, 0).Caption = "Norma";
        add(option[0], "option(0)", pixels(8, 20, 150, 20), &frame).Caption = "pierwsza";
        add(option[1], "option(1)", pixels(8, 42, 150, 20), &frame).Caption = "druga";
        add(go, "go", pixels(220, 164, 96, 28)).Caption = "&Dalej";
        go.Click = [this] {
            ++clicks;
            count.Text = "kliknięto";
        };
        count.KeyPress = [](char32_t& key) {
            if (key == U'x') key = 0;
        };
    }

    TabControl tabs;
    TextBox count;
    Frame frame;
    std::array<OptionButton, 2> option;
    CommandButton go;
    int clicks = 0;
    int paints = 0;

protected:
    void Form_Activate() override { SetFocus(count); }
    void Form_Paint() override { ++paints; }
};

// Looks in every top-level window for a child of type W with that object name and returns nullptr
// if none matches.
template <typename W>
W* widget(const char* name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = top->findChild<W*>(name)) return found;
    return nullptr;
}

TEST(FormWindow, ShowsTheModelAndForwardsTheUsersActions)
{
    QtFormDisplay display;
    Sample form;
    display.show(form);
    QApplication::processEvents();

    auto* count = widget<QLineEdit>("count");
    auto* go = widget<QPushButton>("go");
    auto* tabs = widget<QTabWidget>("tabs");
    ASSERT_TRUE(count && go && tabs);
    EXPECT_EQ(count->window()->windowTitle(), QString("Próba"));
    EXPECT_EQ(count->toolTip(), QString("liczba"));
    EXPECT_EQ(go->text(), QString("&Dalej"));
    EXPECT_EQ(tabs->tabText(1), QString("&Druga"));
    EXPECT_EQ(widget<QGroupBox>("frame")->title(), QString("Norma"));
    // go was placed at 220, 164, 96, 28 in pixels, and the widget stands at exactly that
    // rectangle.
    EXPECT_EQ(go->geometry(), QRect(220, 164, 96, 28));
    EXPECT_GE(form.paints, 1);

    // setText alone does not emit textEdited; emitting it acts as the user's typing, which the
    // window copies into count.Text.
    count->setText("12");
    emit count->textEdited("12");
    EXPECT_EQ(form.count.Text, "12");

    // The Click handler's change to count.Text shows in the widget without a refreshAll.
    go->click();
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(count->text(), QString("kliknięto"));

    widget<QRadioButton>("option(1)")->click();
    EXPECT_TRUE(form.option[1].Value);
    // select and Enabled changed in code reach the widgets only through refreshAll.
    form.select(form.option[0]);
    form.go.Enabled = false;
    display.refreshAll();
    EXPECT_TRUE(widget<QRadioButton>("option(0)")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("option(1)")->isChecked());
    EXPECT_FALSE(go->isEnabled());

    // Turning the page in the widget writes the index back to tabs.Tab.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.tabs.Tab, 1);
}

TEST(FormWindow, TheCloseBoxUnloadsTheFormAndItsWindowGoes)
{
    QtFormDisplay display;
    Sample form;
    display.show(form);
    QApplication::processEvents();
    // QPointer becomes null once the window is deleted. Closing it unloads the form, and the
    // window goes only when the posted DeferredDelete events are handled.
    QPointer<QWidget> window = widget<QLineEdit>("count")->window();
    window->close();
    EXPECT_TRUE(form.unloaded());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(FormWindow, ADroppedKeyDoesNotReachTheField)
{
    QtFormDisplay display;
    Sample form;
    display.show(form);
    QApplication::processEvents();
    auto* count = widget<QLineEdit>("count");
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    // The KeyPress handler drops 'x', so only '7' reaches the field.
    QApplication::sendEvent(count, &x);
    QApplication::sendEvent(count, &seven);
    EXPECT_EQ(count->text(), QString("7"));
    form.Unload();
    display.refreshAll();
}

// Return in a field presses the default button, Return on a focused button presses that button,
// Ctrl+Tab from outside the pages turns the page; the fixed window offers no maximize button.
TEST(FormWindow, KeysReachTheFormAndTheWindowCannotBeMaximized)
{
    QtFormDisplay display;
    Sample form;
    form.go.Default = true;
    display.show(form);
    QApplication::processEvents();
    auto* count = widget<QLineEdit>("count");
    // The form has a fixed size, and its window carries no maximize button hint.
    EXPECT_FALSE(count->window()->windowFlags() & Qt::WindowMaximizeButtonHint);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return in the field presses the Default button go. go.Default is then cleared and refreshed,
    // so the second Return presses go only because go holds the focus.
    QApplication::sendEvent(count, &enter);
    EXPECT_EQ(form.clicks, 1);
    form.SetFocus(form.go);
    form.go.Default = false;
    display.refreshAll();
    QApplication::sendEvent(widget<QPushButton>("go"), &enter);
    EXPECT_EQ(form.clicks, 2);

    // Ctrl+Tab sent to go, which is outside the tab control, turns tabs to page 1.
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(widget<QPushButton>("go"), &ctrlTab);
    EXPECT_EQ(form.tabs.Tab, 1);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget<QPushButton>("go"), &escape);
    EXPECT_TRUE(form.loaded());  // not a dialog: Esc leaves it open
    form.Unload();
    display.refreshAll();
}

// A list of fixed choices shows its design text until an entry is chosen and takes no typed text.
TEST(FormWindow, AFixedListShowsItsTextUntilAChoiceAndTakesNoTypedText)
{
    class Lists : public Form {
    public:
        Lists() : Form("Lists")
        {
            // "Wybierz stal" matches no entry, so ListIndex stays -1. The non-editable combo shows
            // the text as its placeholder.
            add(steel, "steel", pixels(10, 10, 150, 24)).style = ComboBox::Style::DropdownList;
            steel.AddItem("St0S");
            steel.AddItem("St3S");
            steel.setText("Wybierz stal");
        }
        ComboBox steel;
    };
    QtFormDisplay display;
    Lists form;
    display.show(form);
    QApplication::processEvents();
    auto* steel = widget<QComboBox>("steel");
    ASSERT_TRUE(steel);
    EXPECT_FALSE(steel->isEditable());
    EXPECT_EQ(steel->currentIndex(), -1);
    EXPECT_EQ(steel->placeholderText(), QString("Wybierz stal"));
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "X");
    // A typed key changes neither the widget nor the model's text.
    QApplication::sendEvent(steel, &x);
    EXPECT_EQ(form.steel.Text(), "Wybierz stal");
    // Emitting activated acts as the user choosing entry 1, which sets the model's text and the
    // widget's current entry.
    emit steel->activated(1);
    EXPECT_EQ(form.steel.Text(), "St3S");
    EXPECT_EQ(steel->currentText(), QString("St3S"));
    form.Unload();
    display.refreshAll();
}

// Page captions too long to stand side by side are broken into lines until every page shows.
TEST(FormWindow, LongPageCaptionsAllShow)
{
    QtFormDisplay display;
    Sample form;
    // Side by side, both captions are wider than the tab control. The window breaks them at spaces
    // until the bar fits: joining the lines with spaces gives the caption back, and each tab is
    // taller than two lines of text.
    form.tabs.TabCaption = {"Fragment oparty na 2 krawędziach (docisk)", "Fragment oparty na 3 krawędziach (docisk)"};
    display.show(form);
    QApplication::processEvents();
    auto* tabs = widget<QTabWidget>("tabs");
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
    EXPECT_TRUE(tabs->tabText(1).contains('\n'));
    EXPECT_EQ(tabs->tabText(1).split('\n').join(' '), QString("Fragment oparty na 3 krawędziach (docisk)"));
    EXPECT_GT(tabs->tabBar()->tabRect(1).height(), 2 * tabs->tabBar()->fontMetrics().height());
    form.Unload();
    display.refreshAll();
}

class WithMenuAndStatus : public Form {
public:
    WithMenuAndStatus() : Form("WithMenuAndStatus")
    {
        Geometry.Width = pixels(0, 0, 300, 0).width;
        Geometry.Height = pixels(0, 0, 0, 120).height;
        // mnuUkryte stays in the menu as a hidden action, and Zapisz writes into the first status
        // panel.
        addMenu(file, "mnuPlik").Caption = "&Plik";
        addMenu(save, "mnuZapisz", &file).Caption = "&Zapisz";
        addMenu(hidden, "mnuUkryte", &file).Visible = false;
        save.Click = [this] { status.Panels[0].Text = "zapisano"; };
        add(status, "status", pixels(0, 96, 300, 24)).Panels = {{"gotowe", 100 * 15}, {"", 0}};
        status.PanelClick = [this](int panel) { clickedPanel = panel; };
    }
    Menu file, save, hidden;
    StatusBar status;
    int clickedPanel = -1;
};

TEST(FormWindow, ShowsMenusAndStatusPanels)
{
    QtFormDisplay display;
    WithMenuAndStatus form;
    display.show(form);
    QApplication::processEvents();
    auto* bar = widget<QMenuBar>("");
    ASSERT_NE(bar, nullptr);
    QMenu* file = bar->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QString("&Plik"));
    // The hidden item is kept as the second action but is made invisible.
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_FALSE(file->actions().at(1)->isVisible());

    auto* status = widget<QStatusBar>("status");
    ASSERT_NE(status, nullptr);
    const auto panels = status->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->text(), QString("gotowe"));

    // Triggering Zapisz runs save.Click, and the label shows the new text without a refreshAll.
    file->actions().at(0)->trigger();
    EXPECT_EQ(panels[0]->text(), QString("zapisano"));
    // A press on the second label reports panel index 1 to PanelClick.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panels[1], &press);
    EXPECT_EQ(form.clickedPanel, 1);
}

// A picture taller than its view, scrolled by a bar beside it.
class ScrolledPicture : public Form {
public:
    ScrolledPicture() : Form("ScrolledPicture")
    {
        Geometry.Width = pixels(0, 0, 300, 0).width;
        Geometry.Height = pixels(0, 0, 0, 200).height;
        add(view, "view", pixels(0, 0, 280, 200));
        add(bar, "bar", pixels(280, 0, 20, 200));
        // The paging keys below are checked against these values: Max 3000, a small step of 100
        // and a large step of 1000.
        bar.Max = 3000;
        bar.SmallChange = 100;
        bar.LargeChange = 1000;
        bar.Change = [this] { ++changes; };
    }
    PictureBox view;
    VScrollBar bar;
    int changes = 0;
};

TEST(FormWindow, TheWheelAndThePagingKeysMoveTheScrollBar)
{
    QtFormDisplay display;
    ScrolledPicture form;
    display.show(form);
    QApplication::processEvents();
    auto* view = widget<QWidget>("view");
    ASSERT_NE(view, nullptr);

    // One wheel notch down (angle delta -120) moves the bar forward and fires Change.
    QWheelEvent down(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &down);
    EXPECT_GT(form.bar.Value, 0);
    EXPECT_GT(form.changes, 0);

    struct Key {
        Qt::Key key;
        Long value;
    };
    // Each key starts from the value left by the one before. End gives Max 3000, PageUp takes off
    // 1000 to 2000, and Up takes off 100 to 1900. Home gives 0, PageDown adds 1000 and Down adds
    // 100, reaching 1100.
    for (const Key& key : {Key{Qt::Key_End, 3000}, Key{Qt::Key_PageUp, 2000}, Key{Qt::Key_Up, 1900},
                           Key{Qt::Key_Home, 0}, Key{Qt::Key_PageDown, 1000}, Key{Qt::Key_Down, 1100}}) {
        QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier);
        QApplication::sendEvent(view->window(), &press);
        EXPECT_EQ(form.bar.Value, key.value) << key.key;
    }
    form.Unload();
    display.refreshAll();
}

// The results window's preview stays shown when a cleaner removes its file; a new file shows.
TEST(FormWindow, APictureStaysShownWhenItsFileIsRemoved)
{
    test::TempDir dir;
    writeBmp(dir / "czerwony.bmp", RgbImage(40, 40, {255, 0, 0}));
    writeBmp(dir / "niebieski.bmp", RgbImage(40, 40, {0, 0, 255}));
    QtFormDisplay display;
    ScrolledPicture form;
    form.view.Picture = dir / "czerwony.bmp";
    display.show(form);
    QApplication::processEvents();
    auto* view = widget<QWidget>("view");
    ASSERT_NE(view, nullptr);
    // grab renders the view, and pixel 20, 20 lies inside the 40 by 40 picture.
    const auto shown = [view] { return view->grab().toImage().pixelColor(20, 20); };
    EXPECT_EQ(shown(), QColor(Qt::red));

    // After its file is removed and the window refreshed, the view still shows red. A new file
    // path in Picture is loaded and shows blue.
    std::filesystem::remove(dir / "czerwony.bmp");
    display.refreshAll();
    EXPECT_EQ(shown(), QColor(Qt::red));
    form.view.Picture = dir / "niebieski.bmp";
    display.refreshAll();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    form.Unload();
    display.refreshAll();
}

// BusyPointer sets the wait cursor, and nested ones keep it until the outermost one ends.
TEST(QtFormDisplayPointer, TheHourglassStandsUntilTheLastBusyStepEnds)
{
    QtFormDisplay display;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const BusyPointer building(display);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const BusyPointer previewing(display);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace morvo
