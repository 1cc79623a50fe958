#include "startup.h"

#include "common/morvok.h"
#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/qt_output_dialogs.h"
#include "forms/form_instance.h"
#include "input/morvo3.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_form_display.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "qt/qt_screen.h"
#include "qt/qt_translations.h"
#include "report/morvowyn.h"
#include "wordproc/rtf_word_processor.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace morvo {

namespace {

// Runs the action once, after the first window of the program has been painted.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> action) : action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, action_);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

int runMorvodes(int& argc, char** argv, const std::filesystem::path& givenProgramDir,
                const std::function<void()>& whenShown)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installQtTranslations();
    const std::filesystem::path programDir = givenProgramDir.empty()
                                                 ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                                 : givenProgramDir;

    QtMessageBox messageBox("Morvodes");
    QtInputBox inputBox("Morvodes");
    QtFormDisplay display;
    QtScreen screen;
    QtRenderer renderer;
    const FormServices services{messageBox, inputBox, display, screen, renderer};

    QtProgramRunner programs;
    device::QtMetafilePictures metafiles;
    // Without a store of the user's own the preview finds no picture and says so.
    const auto clipboard = device::ClipboardStore::forCurrentUser().value_or(device::ClipboardStore(programDir));
    QtHelpViewer help;
    const SystemVersion system;
    QtSaveFileDialog saveFile;
    RtfWordProcessor words("Arial", 8);
    const ResultsServices results{services, programs, metafiles, clipboard, help, system, saveFile, words};

    MorvoK k;
    Morvo3* input = nullptr;
    FormInstance<MorvoWyn> window(
        [&] { return std::make_unique<MorvoWyn>(k, results, *input, input->cmbStal, programDir); });
    Morvo3 form(k, services, programDir, [&] { display.show(window.get()); });
    input = &form;
    AfterFirstPaint shown(whenShown);
    if (whenShown) application.installEventFilter(&shown);
    display.show(form);
    return QApplication::exec();
}

}  // namespace morvo
