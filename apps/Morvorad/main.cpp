// The ring-plate program: a ring base plate with its bolts evenly on a circle.
#include "common/file_messages.h"
#include "forms/form_instance.h"
#include "qt/qt_end_signals.h"
#include "qt/qt_translations.h"
#include "program_work_folder.h"
#include "qt_program_services.h"
#include "report/artwork.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "radial/morvowynok.h"

#include <QApplication>
#include <QTimer>

#include <filesystem>

// Follows the same startup order as the main design program, but with the ring-plate form, its
// results window and a MorvoKOK object, and without a first-paint hook.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    morvo::installQtTranslations();
    const std::filesystem::path programDir =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    morvo::QtProgramServices qt("Morvorad");
    // Stays null until the form is made below; the end-signal lambda and the window factory read
    // it only when they run.
    morvo::Morvo3OK* input = nullptr;
    const morvo::QtEndSignals ending(qt.programs, [&] { input->endWithoutAsking(); });
    morvo::ProgramWorkFolder work("Morvorad", programDir, {morvo::kRingForcesFile, morvo::kWholeRingPicture});

    morvo::MorvoKOK k;
    // The results window is built on its first request, from the form's show callback.
    morvo::FormInstance<morvo::MorvoWynOK> window(
        [&] { return std::make_unique<morvo::MorvoWynOK>(k, qt.results, *input, programDir, work); });
    morvo::Morvo3OK form(k, qt.forms, programDir, [&] { qt.display.show(window.get()); }, &work);
    input = &form;
    qt.display.show(form);
    // Runs once the event loop starts, so the notice about work files comes after the form is
    // shown.
    QTimer::singleShot(0, [&] { morvo::tellWhereWorkFilesGo(qt.messageBox, work, morvo::kRingProgramTitle); });
    return QApplication::exec();
}
