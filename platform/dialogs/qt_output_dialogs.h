#pragma once

#include "dialogs/print_dialog.h"
#include "dialogs/save_file_dialog.h"

namespace morvo {

// A window can be shown: the platform is not the offscreen or minimal one.
bool canShowWindows();

// The save-file and print dialogs as Qt windows. Without a screen to show them on (the
// offscreen platform) they cannot be answered: the save dialog gives nothing and the print
// dialog fails.
class QtSaveFileDialog : public SaveFileDialog {
public:
    std::optional<std::string> ask(const SaveFileRequest& request) override;
};

class QtPrintDialog : public PrintDialog {
public:
    PrintDialogAnswer ask() override;
};

}  // namespace morvo
