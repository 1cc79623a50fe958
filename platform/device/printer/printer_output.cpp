#include "device/printer/printer_output.h"

#include "device/printer/print_queue.h"
#include "device/qt/painter_device.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <stdexcept>

namespace morvo::device {

namespace {

// Print jobs of this process are numbered from 1.
int nextJobNumber()
{
    static int jobs = 0;
    return ++jobs;
}

}  // namespace

std::optional<std::string> defaultPrinterName()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return std::nullopt;
    return printer.printerName().toStdString();
}

PrinterOutput::PrinterOutput(const PrinterChoice& choice)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (choice.outputFile.empty()) {
        printer_->setPrinterName(QString::fromStdString(choice.printerName));
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(choice.outputFile));
    }
    if (choice.orientation)
        printer_->setPageOrientation(*choice.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    printer_->setCopyCount(choice.copies);
    printer_->setCollateCopies(choice.collate);
}

PrinterOutput::~PrinterOutput() { abandon(); }

void PrinterOutput::abandon()
{
    device_.reset();
    if (painter_ && painter_->isActive()) {
        printer_->abort();
        painter_->end();
    }
}

// The printable area from the sheet's size in millimetres: Qt's pixel rectangles take some
// sheets (A4 among them) in whole points, 0.1 mm narrower than the paper.
DeviceCaps PrinterOutput::caps() const
{
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    const int dpiX = printer_->logicalDpiX(), dpiY = printer_->logicalDpiY();
    const auto pixels = [](double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); };
    return {pixels(area.left(), dpiX),
            pixels(area.top(), dpiY),
            static_cast<int>(std::lround(area.width())),
            static_cast<int>(std::lround(area.height())),
            pixels(area.width(), dpiX),
            pixels(area.height(), dpiY),
            dpiX,
            dpiY,
            printer_->colorMode() == QPrinter::Color ? -1 : 2};
}

long PrinterOutput::startDocument(const std::string& name)
{
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        refusal_ = printQueueRefusal(printer_->printerName().toStdString());
        if (!refusal_.empty()) return -1;
    }
    printer_->setDocName(QString::fromStdString(name));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) return -1;
    device_ = std::make_unique<PainterDevice>(*painter_, caps(), measurer_);
    return nextJobNumber();
}

bool PrinterOutput::nextPage() { return painter_ && painter_->isActive() && printer_->newPage(); }

bool PrinterOutput::endDocument()
{
    if (!painter_ || !painter_->isActive()) return false;
    device_.reset();
    return painter_->end() && printer_->printerState() != QPrinter::Error;
}

DeviceContext& PrinterOutput::context()
{
    if (!device_) throw std::logic_error("printer document not started");
    return *device_;
}

}  // namespace morvo::device
