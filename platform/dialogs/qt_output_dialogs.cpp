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
    if (description.contains('(')) return description;
    return description + " (" + QString::fromStdString(filter.pattern) + ")";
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
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

PrintDialogAnswer QtPrintDialog::ask()
{
    using Outcome = PrintDialogAnswer::Outcome;
    if (!canShowWindows()) return {Outcome::Failed, {}};
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return {Outcome::Cancelled, {}};
    device::PrinterChoice choice;
    choice.printerName = printer.printerName().toStdString();
    if (printer.outputFormat() == QPrinter::PdfFormat) choice.outputFile = printer.outputFileName().toStdString();
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? device::Orientation::Landscape
                             : device::Orientation::Portrait;
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    return {Outcome::Chosen, choice};
}

}  // namespace morvo
