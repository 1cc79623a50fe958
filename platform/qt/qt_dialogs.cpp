/*
 * Turns the program's message and input requests into modal Qt dialogs parented to the active
 * window, and their outcomes back into the program's answers. Icons and button sets are mapped to
 * Qt values; a clicked button is looked up in a fixed table, and anything not found there falls
 * back to the answer for a box closed without a button. While either dialog runs, a scoped guard
 * puts the arrow pointer over any override pointer and takes it away again when the dialog
 * returns.
 */
#include "qt/qt_dialogs.h"

#include "canvas/picture_renderer.h"
#include "qt/qt_text.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <map>

namespace morvo {

namespace {

// Exclamation has no Qt counterpart of that name and becomes Warning; None, and any value not
// listed, ends as NoIcon after the switch.
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Built once on first use and shared by every call; a button missing here is not an error, because
// show() falls back to closedAnswer.
const std::map<QMessageBox::StandardButton, MsgAnswer>& answers()
{
    static const std::map<QMessageBox::StandardButton, MsgAnswer> map = {
        {QMessageBox::Ok, MsgAnswer::OK},       {QMessageBox::Cancel, MsgAnswer::Cancel},
        {QMessageBox::Abort, MsgAnswer::Abort}, {QMessageBox::Retry, MsgAnswer::Retry},
        {QMessageBox::Ignore, MsgAnswer::Ignore}, {QMessageBox::Yes, MsgAnswer::Yes},
        {QMessageBox::No, MsgAnswer::No}};
    return map;
}

// A plain OK set, like any value not listed, leaves the switch and gets the single Ok button.
QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::OK: break;
    }
    return QMessageBox::Ok;
}

// The answer when the box is closed without a button: Cancel where there is one.
MsgAnswer closedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgButtons::OK: break;
    }
    return MsgAnswer::OK;
}

// A dialog shown while the hourglass pointer stands has the normal pointer.
class NormalPointer {
public:
    // Pushes the arrow only when some override pointer already stands, so a dialog shown with no
    // override pointer leaves the stack untouched.
    NormalPointer() : pushed_(QGuiApplication::overrideCursor() != nullptr)
    {
        if (pushed_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    // Pops exactly the one entry the constructor pushed, which brings back the pointer that stood
    // before, such as the hourglass.
    ~NormalPointer()
    {
        if (pushed_) QGuiApplication::restoreOverrideCursor();
    }
    // Copying is removed so that a second destructor can never pop an entry that no copy pushed.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    bool pushed_;
};

}  // namespace

MsgAnswer QtMessageBox::show(const Message& message)
{
    const NormalPointer pointer;
    QMessageBox box(qtIcon(message.icon),
                    toQt(message.title.empty() ? programTitle_ : message.title),
                    toQt(message.text), qtButtons(message.buttons), QApplication::activeWindow());
    // exec() blocks in a nested event loop until the box closes and returns the code of the
    // standard button used.
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    const auto answer = answers().find(clicked);
    return answer != answers().end() ? answer->second : closedAnswer(message.buttons);
}

// An input box placed in twips; a cancelled box and an accepted empty text give different results.
std::optional<std::string> QtInputBox::ask(const InputRequest& request)
{
    const NormalPointer pointer;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQt(request.title.empty() ? programTitle_ : request.title));
    dialog.setLabelText(toQt(request.prompt));
    dialog.setTextValue(toQt(request.defaultText));
    // The box is moved only when both coordinates are given; one alone leaves Qt's own placement,
    // and twips are turned into pixels by dividing, with the cast dropping any fraction.
    if (request.left && request.top)
        dialog.move(static_cast<int>(*request.left / kTwipsPerPixel),
                    static_cast<int>(*request.top / kTwipsPerPixel));
    // Cancel, Escape or closing the window all give nullopt rather than an empty string.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

}  // namespace morvo
