#include "notice_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <iostream>

namespace morvo::print {

namespace {

bool displayAvailable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

MsgAnswer NoticeBox::show(const Message& message)
{
    if (!displayAvailable()) {
        std::cerr << message.title << ": " << message.text << '\n';
        return MsgAnswer::OK;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok);
    box.exec();
    return MsgAnswer::OK;
}

}  // namespace morvo::print
