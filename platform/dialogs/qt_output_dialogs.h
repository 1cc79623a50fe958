#pragma once

#include "dialogs/print_dialog.h"
#include "dialogs/save_file_dialog.h"

#include <QPrintDialog>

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

// Qt's print dialog over the printer, without the choice of pages. On a CUPS system Qt offers a
// page range, a set of pages and a reversed order also to a program that asks for none, for the
// print system to pick the pages; the report goes to the queue whole and in its order, so they
// are not shown.
class QtPrintDialogWindow : public QPrintDialog {
public:
    explicit QtPrintDialogWindow(QPrinter& printer);
    void setVisible(bool visible) override;
};

// The printer as the print dialog left it: what a print job takes of it.
device::PrinterChoice chosenPrinter(const QPrinter& printer);

}  // namespace morvo
