// The ring-plate program: a ring base plate with its bolts evenly on a circle.
#include "qt/qt_dialogs.h"
#include "qt/qt_form_display.h"
#include "qt/qt_renderer.h"
#include "qt/qt_screen.h"
#include "qt/qt_translations.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    morvo::installQtTranslations();
    const std::filesystem::path programDir =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());

    morvo::QtMessageBox messageBox("Morvorad");
    morvo::QtInputBox inputBox("Morvorad");
    morvo::QtFormDisplay display;
    morvo::QtScreen screen;
    morvo::QtRenderer renderer;
    const morvo::FormServices services{messageBox, inputBox, display, screen, renderer};

    morvo::MorvoKOK k;
    // The program has no results window: a computation whose every case was solved ends here.
    morvo::Morvo3OK form(k, services, programDir, [] {});
    display.show(form);
    return QApplication::exec();
}
