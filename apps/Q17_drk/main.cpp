// The print utility: renders one print job of a design program to a printer, to enhanced
// metafiles or to the clipboard, and leaves the outcome in the result file.
#include "dialogs/qt_output_dialogs.h"
#include "notice_box.h"
#include "print/print_job.h"
#include "print/system_outputs.h"
#include "qt/qt_translations.h"

#include <QApplication>

#include <cstdlib>

namespace {

// The design programs start the utility hidden: without a display it runs on Qt's offscreen
// platform, where its dialogs cannot be answered.
void runWithoutDisplayWhenThereIsNone()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::string> argument = argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt;
    runWithoutDisplayWhenThereIsNone();
    QApplication application(argc, argv);
    morvo::installQtTranslations();

    morvo::QtSaveFileDialog saveDialog;
    morvo::QtPrintDialog printDialog;
    morvo::print::SystemOutputs outputs;
    morvo::print::NoticeBox notices;
    morvo::print::runPrintJob(argument, saveDialog,
                              [&](morvo::print::RenderRequest& request, morvo::print::DebugLog& log) {
                                  return morvo::print::DrawCommandFile(outputs, printDialog, notices, log)(request);
                              });
    return 0;
}
