// The ring-plate program: a ring base plate with its bolts evenly on a circle.
#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/qt_output_dialogs.h"
#include "forms/form_instance.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_form_display.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "qt/qt_screen.h"
#include "qt/qt_translations.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "radial/morvowynok.h"
#include "wordproc/rtf_word_processor.h"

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

    morvo::QtProgramRunner programs;
    morvo::device::QtMetafilePictures metafiles;
    // Without a store of the user's own the preview finds no picture and says so.
    const auto clipboard =
        morvo::device::ClipboardStore::forCurrentUser().value_or(morvo::device::ClipboardStore(programDir));
    morvo::QtHelpViewer help;
    const morvo::SystemVersion system;
    morvo::QtSaveFileDialog saveFile;
    morvo::RtfWordProcessor words("Arial", 8);
    const morvo::ResultsServices results{services, programs, metafiles, clipboard, help, system, saveFile, words};

    morvo::MorvoKOK k;
    morvo::Morvo3OK* input = nullptr;
    morvo::FormInstance<morvo::MorvoWynOK> window(
        [&] { return std::make_unique<morvo::MorvoWynOK>(k, results, *input, programDir); });
    morvo::Morvo3OK form(k, services, programDir, [&] { display.show(window.get()); });
    input = &form;
    display.show(form);
    return QApplication::exec();
}
