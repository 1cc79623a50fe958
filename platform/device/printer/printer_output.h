#pragma once

#include "device/page_output.h"
#include "device/printer/print_queue.h"
#include "device/printer/printer_choice.h"
#include "device/qt/qt_fonts.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QPainter;
class QPrinter;

namespace morvo::device {

class PainterDevice;

// The default printer's name; nothing when the system has none.
std::optional<std::string> defaultPrinterName();

// Whether a PDF as Qt writes it is whole: its cross-reference table stands where its trailer
// says and the end-of-file marker follows. Qt counts those places from the bytes it meant to
// write, so a write that failed on the way (a full disk) shows.
bool wholePdf(std::string_view pdf);

// A print job on a printer (through CUPS) or into a PDF file. A job for a printer is written
// into a file of its own in the spool folder first and goes to the queue only when it is whole;
// a PDF file is written as writeChosenFile writes and takes its place only when it is whole.
class PrinterOutput : public PageOutput {
public:
    PrinterOutput(const PrinterChoice& choice, std::filesystem::path spoolFolder);
    ~PrinterOutput();
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    DeviceCaps caps() const override;
    // A queue that is stopped or refuses jobs, or a spool or PDF file that cannot be made,
    // starts nothing: -1, and refusal() says why.
    long startDocument(const std::string& name) override;
    std::string refusal() const override { return refusal_; }
    DeviceContext& context() override;
    bool nextPage() override;
    // False, with refusal() saying why, when the document was not written whole or its queue
    // did not take it.
    bool endDocument() override;
    void abandon() override;

private:
    class SpoolFile;
    // The file Qt writes the document into: the spool file, or the PDF file's temporary.
    bool openDocumentFile();
    bool openSpoolFile();
    bool openPdfFile();
    std::string deliver();
    std::string placePdfFile();
    // Where the document is written, as the user reads it.
    std::string documentPlace() const;
    PrintOptions queueOptions() const;

    std::unique_ptr<QPrinter> printer_;
    std::filesystem::path spoolFolder_;
    std::unique_ptr<SpoolFile> spool_;
    std::filesystem::path pdfFileName_;  // the PDF file chosen instead of a printer
    std::unique_ptr<FileReplacement> pdfFile_;
    std::string documentName_;
    std::string refusal_;
    std::unique_ptr<QPainter> painter_;
    QtTextMeasurer measurer_;
    std::unique_ptr<PainterDevice> device_;
};

}  // namespace morvo::device
