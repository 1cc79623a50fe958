#pragma once

#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/qt_output_dialogs.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_form_display.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "qt/qt_screen.h"
#include "report/print_runs.h"
#include "wordproc/rtf_word_processor.h"

#include <string>

namespace morvo {

// The Qt services a design program's forms and results window use, titled with the program's
// name. Made after the QApplication.
struct QtProgramServices {
    explicit QtProgramServices(const std::string& title) : messageBox(title), inputBox(title) {}

    QtMessageBox messageBox;
    QtInputBox inputBox;
    QtFormDisplay display;
    QtScreen screen;
    QtRenderer renderer;
    const FormServices forms{messageBox, inputBox, display, screen, renderer};

    QtProgramRunner programs;
    device::QtMetafilePictures metafiles;
    QtHelpViewer help;
    const SystemVersion system;
    QtSaveFileDialog saveFile;
    RtfWordProcessor words{"Arial", 8};
    const ResultsServices results{forms, programs, metafiles, help, system, saveFile, words};
};

}  // namespace morvo
