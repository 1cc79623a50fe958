/*
 * Shows a notice in a modal box with only an OK button, or writes "title: text" to standard error
 * when no windows can be shown. Either way the answer is OK.
 */
#include "notice_box.h"

#include "dialogs/qt_output_dialogs.h"

#include <QMessageBox>

#include <iostream>

namespace morvo::print {

MsgAnswer NoticeBox::show(const Message& message)
{
    if (!canShowWindows()) {
        std::cerr << message.title << ": " << message.text << '\n';
        return MsgAnswer::OK;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok);
    box.exec();
    return MsgAnswer::OK;
}

}  // namespace morvo::print
