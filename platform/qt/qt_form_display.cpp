/*
 * Keeps one FormWindow per shown form in a list of guarded pointers and brings every window in
 * line with its form after each change. show() and showModal() make the form visible and active
 * before opening or raising its window; showModal() runs a nested loop and then gives the calling
 * form back its place. refreshAll() closes windows whose form is gone and is guarded against being
 * entered again, and Qt focus changes are passed to the form as SetFocus.
 */
#include "qt/qt_form_display.h"

#include "forms/form.h"
#include "qt/form_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace morvo {

QtFormDisplay::QtFormDisplay()
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

QtFormDisplay::~QtFormDisplay()
{
    // Each live window is detached before it is deleted, so its destruction does not reach a form
    // that may already be gone.
    for (auto& window : windows_) {
        if (!window) continue;
        window->detach();
        delete window.data();
    }
}

void QtFormDisplay::show(Form& form)
{
    // The form is told first, so the window is made and shown only after the form has taken its
    // own state.
    form.Show();
    FormWindow* window = windowOf(form);
    if (!window) window = open(form, nullptr);
    current_ = &form;
    form.activate();
    refreshAll();
    window->show();
    window->raise();
    window->activateWindow();
    // A second pass after the window is raised shows the state the form has once it is on the
    // screen.
    refreshAll();
}

void QtFormDisplay::showModal(Form& form)
{
    Form* caller = current_;
    form.Show(true);
    // Show(true) may leave the form hidden, for example when its load code hides it; then no
    // window is opened and nothing blocks.
    if (!form.visible()) return;
    QWidget* parent = caller ? windowOf(*caller) : nullptr;
    QPointer<FormWindow> window = windowOf(form);
    // The caller's window becomes the parent, so the modal window stands over it.
    if (!window) window = open(form, parent);
    current_ = &form;
    form.activate();
    refreshAll();
    // Once the window is up, the focus goes where the form put it.
    QTimer::singleShot(0, this, [this] { refreshAll(); });
    // Blocks in the window's own event loop until it closes; current_ is put back only afterwards.
    if (form.visible()) window->exec();
    current_ = caller;
    // The caller is activated again only if it is still visible once the modal form has ended.
    if (caller && caller->visible()) {
        caller->activate();
        refreshAll();
    }
}

void QtFormDisplay::endProgram() { QCoreApplication::exit(0); }

// The pointer changes on the screen at once: the program is about to wait without handling
// events.
void QtFormDisplay::setBusy(bool busy)
{
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void QtFormDisplay::refreshAll()
{
    // Refreshing moves the focus, which would call refreshAll again through focusChanged; the flag
    // turns that inner call into a no-op.
    if (refreshing_) return;
    refreshing_ = true;
    for (auto& window : windows_) {
        if (!window) continue;
        Form* form = window->form();
        if (!form || form->unloaded()) {
            window->detach();
            window->hide();
            // Deletion is left to the event loop, and the entry is nulled here and removed by the
            // erase below.
            window->deleteLater();
            window = nullptr;
            continue;
        }
        window->refresh();
        if (!form->visible() && window->isVisible()) window->hide();
    }
    // Removes both the entries nulled above and windows that Qt has already destroyed.
    std::erase_if(windows_, [](const QPointer<FormWindow>& window) { return window.isNull(); });
    refreshing_ = false;
}

FormWindow* QtFormDisplay::windowOf(const Form& form) const
{
    for (const auto& window : windows_)
        if (window && window->form() == &form) return window;
    return nullptr;
}

FormWindow* QtFormDisplay::open(Form& form, QWidget* parent)
{
    // The window is not shown here; callers show or exec it after the form has been activated.
    auto* window = new FormWindow(form, *this, parent);
    windows_.emplace_back(window);
    return window;
}

void QtFormDisplay::focusChanged(QWidget* now)
{
    if (refreshing_ || !now) return;
    for (const auto& window : windows_) {
        // The first window that contains the widget ends the search, even when that widget stands
        // for no control.
        if (!window || !window->form() || !window->isAncestorOf(now)) continue;
        if (Control* control = window->controlOf(now)) {
            window->form()->SetFocus(*control);
            refreshAll();
        }
        return;
    }
}

}  // namespace morvo
