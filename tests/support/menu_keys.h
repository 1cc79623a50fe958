#pragma once

#include "forms/form.h"
#include "qt/qt_form_display.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace morvo::test {

// No two entries of one menu, the menu bar's or a submenu's, answer to one key, as the toolkit
// reads the "&" of their captions; a caption without one has none.
inline void expectOwnAccessKeys(const std::vector<Menu*>& entries)
{
    std::map<QKeySequence, std::string> taken;
    for (const Menu* menu : entries) {
        expectOwnAccessKeys(menu->children);
        const QKeySequence key = QKeySequence::mnemonic(QString::fromStdString(menu->Caption));
        if (key.isEmpty()) continue;
        const auto [other, added] = taken.emplace(key, menu->Caption);
        EXPECT_TRUE(added) << menu->Caption << " and " << other->second << " share "
                           << key.toString().toStdString();
    }
}

// Shows the form in a window and presses Alt with the key the given times, Escape after each:
// every press opens the menu of that caption, and the form stays loaded.
inline void expectAltKeyOpensMenu(Form& form, Qt::Key key, const QString& caption, int times)
{
    QtFormDisplay display;
    display.show(form);
    QApplication::processEvents();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->findChild<QMenuBar*>()) window = top;
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    for (int press = 1; press <= times; ++press) {
        QTest::keyClick(window, key, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "press " << press;
        EXPECT_EQ(menu->title(), caption) << "press " << press;
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "press " << press;
        ASSERT_TRUE(form.loaded() && form.visible()) << "press " << press;
    }
}

}  // namespace morvo::test
