#pragma once

#include "forms/form.h"

#include <QDialog>

#include <map>

class QMenu;
class QAction;

namespace morvo {

class QtFormDisplay;

// The window of one form: a widget for every control at the control's place, the menu bar and
// the tab order of the form. It forwards the user's actions to the form and shows the form's
// state again after each of them (refresh). No code here knows a particular form.
class FormWindow : public QDialog {
public:
    FormWindow(Form& form, QtFormDisplay& display, QWidget* parent);

    Form* form() const { return form_; }
    // The control a widget (or a widget inside it) stands for.
    Control* controlOf(QWidget* widget) const;
    // Shows the state of the form's controls.
    void refresh();
    // The form is gone; the window no longer touches it.
    void detach() { form_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}          // Escape reaches the form (keyPressEvent)
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter and Esc go to the form; Ctrl+Tab turns the page of its tab control. The wheel over a
    // picture, and the keys that page a view where no control takes them, move the form's
    // vertical scroll bar.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* verticalScrollBar() const;
    bool turnPage(bool back);
    QWidget* createWidget(Control& control);
    QWidget* parentFor(const Control& control);
    // Entries with children become submenus, the others actions.
    template <typename MenuOrBar>
    void buildMenus(MenuOrBar* menu, const std::vector<Menu*>& entries);
    void refreshControl(Control& control, QWidget* widget);
    void refreshMenus();
    // Runs a user action on the form, then refreshes every window.
    template <typename Action>
    void act(Action action);

    Form* form_;
    QtFormDisplay& display_;
    QWidget* client_;
    std::map<Control*, QWidget*> widgets_;
    std::map<QWidget*, Control*> controls_;
    std::map<Menu*, QAction*> actions_;
};

}  // namespace morvo
