/*
 * Opens the main input form in the Qt display instead of the scripted one and checks the real
 * widgets. The focus is in the QLineEdit named Text1, SSTab1 is on page 1, and the window is
 * centred. The screen is given in twips, 15 per pixel.
 */
#include "common/morvok.h"
#include "dialogs/scripted_dialogs.h"
#include "input/morvo3.h"
#include "qt/qt_form_display.h"
#include "qt/qt_renderer.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(Morvo3Window, OpensOnTheGeneralPageWithTheFocusOnTheCaseCount)
{
    test::TempDir dir;
    writeTextLines(dir / "Morvopl.txt", {"tekst"});
    ScriptedMessageBox messages;
    ScriptedInputBox inputs;
    QtFormDisplay display;
    FixedScreen screen{{1280 * 15, 720 * 15}};
    QtRenderer renderer;
    const FormServices services{messages, inputs, display, screen, renderer};
    MorvoK k;
    Morvo3 form(k, services, dir.path(), [] {});
    display.show(form);
    // Lets Qt apply the focus and the window position before they are read.
    QApplication::processEvents();

    auto* text1 = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->objectName(), QString("Text1"));
    EXPECT_EQ(text1->window()->findChild<QTabWidget*>("SSTab1")->currentIndex(), 1);
    // The form is 660 by 482 pixels, so it sits at ((1280 - 660) / 2, (720 - 482) / 2) = (310,
    // 119).
    EXPECT_EQ(text1->window()->pos(), QPoint((1280 - 660) / 2, (720 - 482) / 2));
    EXPECT_EQ(k.Liczba_przyp, 0);
    EXPECT_EQ(form.ActiveControl(), &form.Text1);
}

}  // namespace
}  // namespace morvo
