/*
 * Builds and runs the main design program on Qt. It sets up a QApplication that stays alive after
 * its last window closes, the program's Qt services, its work folder, one MorvoK object `k` shared
 * by the input form and the results window, and then the input form. The results window is built
 * lazily by FormInstance when the form's callback asks to show it. It reads the form through the
 * `input` pointer, which is set right after the form is made. An optional event filter reports the
 * first painted window, and a zero-delay timer tells the user where work files go once the event
 * loop runs.
 */
#include "startup.h"

#include "common/file_messages.h"
#include "common/messages.h"
#include "common/morvok.h"
#include "forms/form_instance.h"
#include "input/morvo3.h"
#include "program_work_folder.h"
#include "qt/qt_end_signals.h"
#include "qt/qt_translations.h"
#include "qt_program_services.h"
#include "report/morvowyn.h"
#include "report/report_blocks.h"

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
            // The filter removes itself first, so later paints of any window never queue the
            // action again.
            QCoreApplication::instance()->removeEventFilter(this);
            // The action is queued rather than called here, so it runs after this paint finishes.
            // Returning false still lets every event reach its widget.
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
    // Closing windows does not end the program; it ends when the event loop is quit, for example
    // through the end signals.
    QApplication::setQuitOnLastWindowClosed(false);
    installQtTranslations();
    const std::filesystem::path programDir = givenProgramDir.empty()
                                                 ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                                 : givenProgramDir;

    QtProgramServices qt("Morvodes");
    Morvo3* input = nullptr;
    // The lambda reads `input` only when it runs, so it sees the form that is assigned below.
    const QtEndSignals ending(qt.programs, [&] { input->endWithoutAsking(); });
    ProgramWorkFolder work("Morvodes", programDir, {kGeneralDrawingFile, kNoSketchPicture});

    MorvoK k;
    // The window is created only on the first get(), from the form's show callback, by which time
    // `input` points at the form.
    FormInstance<MorvoWyn> window(
        [&] { return std::make_unique<MorvoWyn>(k, qt.results, *input, input->cmbStal, programDir, work); });
    Morvo3 form(k, qt.forms, programDir, [&] { qt.display.show(window.get()); }, &work);
    input = &form;
    AfterFirstPaint shown(whenShown);
    // The filter object always exists but is installed only when there is an action to run.
    if (whenShown) application.installEventFilter(&shown);
    qt.display.show(form);
    // Queued so the message about work files appears only after the event loop has started.
    QTimer::singleShot(0, [&] { tellWhereWorkFilesGo(qt.messageBox, work, kProgramTitle); });
    return QApplication::exec();
}

}  // namespace morvo
