/*
 * Backs the save-file and print dialog interfaces with Qt widgets. Each ask first checks
 * canShowWindows; without a display, the save dialog returns nothing and the print dialog returns
 * Failed. Otherwise it runs a modal dialog. The print dialog works over a local QPrinter that the
 * dialog fills in, and chosenPrinter reads the user's choices back from it into a PrinterChoice.
 */
#include "dialogs/qt_output_dialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace morvo {

bool canShowWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

namespace {

QString nameFilter(const FileFilter& filter)
{
    const QString description = QString::fromStdString(filter.description);
    // A description that already carries its pattern in parentheses is used as it stands.
    // Otherwise the pattern is appended in Qt's filter form, so "Text" and "*.txt" give "Text
    // (*.txt)".
    if (description.contains('(')) return description;
    return description + " (" + QString::fromStdString(filter.pattern) + ")";
}

// Two-sided printing as the dialog sets it; nothing for the printer's own automatic choice.
std::optional<device::Duplex> duplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone: return device::Duplex::None;
    case QPrinter::DuplexLongSide: return device::Duplex::LongSide;
    case QPrinter::DuplexShortSide: return device::Duplex::ShortSide;
    // DuplexAuto leaves the choice to the printer, so no side is recorded.
    case QPrinter::DuplexAuto: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QtSaveFileDialog::ask(const SaveFileRequest& request)
{
    if (!canShowWindows()) return std::nullopt;
    QFileDialog dialog(nullptr, QString::fromStdString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& filter : request.filters) filters << nameFilter(filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Qt's option suppresses confirmation, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    // An accepted dialog with no selected file is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

QtPrintDialogWindow::QtPrintDialogWindow(QPrinter& printer) : QPrintDialog(&printer)
{
    // These options are turned off so the dialog offers no choice of which pages to print.
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

// Qt shows the page range again whenever the dialog is shown.
void QtPrintDialogWindow::setVisible(bool visible)
{
    QPrintDialog::setVisible(visible);
    if (!visible) return;
    // The widgets are found by object name, and a name with no matching child is skipped.
    for (const char* ignored : {"gbPrintRange", "reverse"})
        if (auto* choice = findChild<QWidget*>(ignored)) choice->hide();
}

device::PrinterChoice chosenPrinter(const QPrinter& printer)
{
    device::PrinterChoice choice;
    choice.printerName = printer.printerName().toStdString();
    // Only PDF output carries a file name; for a printer queue, outputFile stays empty.
    if (printer.outputFormat() == QPrinter::PdfFormat) choice.outputFile = printer.outputFileName().toStdString();
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? device::Orientation::Landscape
                             : device::Orientation::Portrait;
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.duplex = duplexOf(printer.duplex());
    return choice;
}

PrintDialogAnswer QtPrintDialog::ask()
{
    using Outcome = PrintDialogAnswer::Outcome;
    if (!canShowWindows()) return {Outcome::Failed, {}};
    QPrinter printer(QPrinter::HighResolution);
    QtPrintDialogWindow dialog(printer);
    if (dialog.exec() != QDialog::Accepted) return {Outcome::Cancelled, {}};
    return {Outcome::Chosen, chosenPrinter(printer)};
}

}  // namespace morvo
