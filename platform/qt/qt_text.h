#pragma once

#include <QString>

#include <string>

namespace morvo {

// Texts of the models keep line breaks as CR LF; Qt shows them as LF.
inline QString toQt(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string fromQt(const QString& text)
{
    QString copy = text;
    return copy.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace morvo
