#pragma once

#include "device/page_output.h"
#include "device/printer/printer_choice.h"
#include "device/qt/qt_fonts.h"

#include <memory>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

namespace morvo::device {

class PainterDevice;

// The default printer's name; nothing when the system has none.
std::optional<std::string> defaultPrinterName();

// A print job on a printer (through CUPS) or into a PDF file.
class PrinterOutput : public PageOutput {
public:
    explicit PrinterOutput(const PrinterChoice& choice);
    ~PrinterOutput();
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    DeviceCaps caps() const override;
    // A queue that is stopped or refuses jobs starts nothing: -1, and refusal() says why.
    long startDocument(const std::string& name) override;
    std::string refusal() const override { return refusal_; }
    DeviceContext& context() override;
    bool nextPage() override;
    bool endDocument() override;
    void abandon() override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::string refusal_;
    std::unique_ptr<QPainter> painter_;
    QtTextMeasurer measurer_;
    std::unique_ptr<PainterDevice> device_;
};

}  // namespace morvo::device
