/*
 * Installs Qt's Polish base translations when they are found in Qt's translations folder. The
 * translator is static because it must outlive the call.
 */
#include "qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace morvo {

void installQtTranslations()
{
    static QTranslator translator;
    if (translator.load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace morvo
