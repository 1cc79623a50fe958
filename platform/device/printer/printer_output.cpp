/*
 * Runs a print job through QPrinter into a file first, then delivers it. startDocument checks the
 * CUPS queue or opens a FileReplacement for a PDF file, points the printer at that file, and
 * begins a QPainter wrapped in a PainterDevice; pages are drawn through context() and nextPage().
 * endDocument ends the painter, then deliver reads the bytes back, checks them with wholePdf, and
 * either sends them to the queue or puts the PDF file in place. abandon and the destructor drop
 * anything not yet delivered, and refusal_ holds each failure's message.
 */
#include "device/printer/printer_output.h"

#include "device/printer/print_queue.h"
#include "device/qt/painter_device.h"
#include "text/text_file.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace morvo::device {

namespace {

// Print jobs of this process are numbered from 1.
int nextJobNumber()
{
    // Counts across all outputs in the process, so each started document gets the next number,
    // whatever printer it goes to.
    static int jobs = 0;
    return ++jobs;
}

// The whole content of the open file; nothing when it cannot be read.
std::optional<std::string> contentOf(int descriptor)
{
    std::string content;
    char buffer[1 << 16];
    ssize_t got = 0;
    // Reads from the start whatever the descriptor's offset is.
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return std::nullopt;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<std::size_t>(got));
    // A read error part way through drops what was already read.
    if (got < 0) return std::nullopt;
    return content;
}

// The folder as the user reads it: whole, without a closing "/".
std::string shownFolder(const std::filesystem::path& folder)
{
    std::string shown = std::filesystem::absolute(folder).string();
    // The size check keeps the root folder "/" from becoming empty.
    if (shown.size() > 1 && shown.ends_with('/')) shown.pop_back();
    return shown;
}

QPrinter::DuplexMode qtDuplex(Duplex duplex)
{
    switch (duplex) {
    case Duplex::LongSide: return QPrinter::DuplexLongSide;
    case Duplex::ShortSide: return QPrinter::DuplexShortSide;
    case Duplex::None: break;
    }
    return QPrinter::DuplexNone;
}

std::string notWhole(const std::string& place)
{
    return "Nie udało się zapisać całego wydruku w „" + place + "” (brak miejsca na dysku?) – nic nie zostało wydrukowane.";
}

}  // namespace

// The document's file in the spool folder, made by this process alone (never an existing file
// or a link planted under its name) and removed with it.
class PrinterOutput::SpoolFile {
public:
    explicit SpoolFile(const std::filesystem::path& folder)
    {
        // The folder name can be relative; shownFolder makes it absolute only for messages.
        std::string pattern = (folder / "wydruk-XXXXXX").string();
        // mkostemp replaces the six X's in place, so pattern then holds the created name;
        // O_CLOEXEC keeps the descriptor out of child processes.
        descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        // errno is read even on success; it is only meaningful when made() is false.
        error_ = std::error_code(errno, std::generic_category());
        if (descriptor_ >= 0) path_ = pattern;
    }
    ~SpoolFile()
    {
        // A file that was never made has nothing to close or remove.
        if (descriptor_ < 0) return;
        ::close(descriptor_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    bool made() const { return descriptor_ >= 0; }
    std::error_code error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    // What reached the file this process made, whatever now stands under its name.
    std::optional<std::string> content() const { return contentOf(descriptor_); }

private:
    int descriptor_ = -1;
    std::error_code error_;
    std::filesystem::path path_;
};

bool wholePdf(std::string_view pdf)
{
    // Trailing CR and LF are skipped before looking for %%EOF, so "...%%EOF\r\n" counts as ended.
    const std::size_t end = pdf.find_last_not_of("\r\n");
    if (end == std::string_view::npos || !pdf.substr(0, end + 1).ends_with("%%EOF")) return false;
    const std::size_t pointer = pdf.rfind("startxref");
    if (pointer == std::string_view::npos) return false;
    std::size_t offset = 0;
    const char* first = pdf.data() + pointer + std::string_view("startxref").size();
    while (first < pdf.data() + pdf.size() && (*first == '\r' || *first == '\n' || *first == ' ')) ++first;
    const auto [last, failed] = std::from_chars(first, pdf.data() + pdf.size(), offset);
    // For "...xref...startxref\n1234\n%%EOF", 1234 must parse, lie before the keyword, and point
    // at bytes that start with "xref"; a cut or missing table fails.
    return failed == std::errc() && last != first && offset < pointer && pdf.substr(offset).starts_with("xref");
}

std::optional<std::string> defaultPrinterName()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return std::nullopt;
    return printer.printerName().toStdString();
}

PrinterOutput::PrinterOutput(const PrinterChoice& choice, std::filesystem::path spoolFolder)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), spoolFolder_(std::move(spoolFolder))
{
    // An empty outputFile means a real printer; otherwise the job becomes a PDF file and the
    // printer name is not set.
    if (choice.outputFile.empty()) {
        printer_->setPrinterName(QString::fromStdString(choice.printerName));
    } else {
        pdfFileName_ = choice.outputFile;
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    if (choice.orientation)
        printer_->setPageOrientation(*choice.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    printer_->setCopyCount(choice.copies);
    printer_->setCollateCopies(choice.collate);
    if (choice.duplex) printer_->setDuplex(qtDuplex(*choice.duplex));
}

PrinterOutput::~PrinterOutput() { abandon(); }

void PrinterOutput::abandon()
{
    // The device holds a reference to the painter, so it goes first.
    device_.reset();
    if (painter_ && painter_->isActive()) {
        // abort before end makes Qt drop the job instead of finishing it.
        printer_->abort();
        painter_->end();
    }
    spool_.reset();
    pdfFile_.reset();
}

// The printable area from the sheet's size in millimetres: Qt's pixel rectangles take some
// sheets (A4 among them) in whole points, 0.1 mm narrower than the paper.
DeviceCaps PrinterOutput::caps() const
{
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    const int dpiX = printer_->logicalDpiX(), dpiY = printer_->logicalDpiY();
    const auto pixels = [](double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); };
    // Offsets and pixel sizes come from millimetres times dpi over 25.4; the two middle fields
    // stay in whole millimetres. Colour printers report -1 and others 2.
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
    // The document file is opened first, because the printer's output file name must be set before
    // the painter begins.
    if (!openDocumentFile()) return -1;
    documentName_ = name;
    printer_->setDocName(QString::fromStdString(name));
    painter_ = std::make_unique<QPainter>();
    // A painter that cannot begin returns -1 without setting a new refusal.
    if (!painter_->begin(printer_.get())) return -1;
    device_ = std::make_unique<PainterDevice>(*painter_, caps(), measurer_);
    return nextJobNumber();
}

bool PrinterOutput::openDocumentFile() { return pdfFileName_.empty() ? openSpoolFile() : openPdfFile(); }

bool PrinterOutput::openSpoolFile()
{
    // The queue is checked before any spool file is made, so a refused job leaves nothing in the
    // folder.
    refusal_ = printQueueRefusal(printer_->printerName().toStdString());
    if (!refusal_.empty()) return false;
    spool_ = std::make_unique<SpoolFile>(spoolFolder_);
    if (!spool_->made()) {
        refusal_ = "Nie można zapisać wydruku w folderze „" + shownFolder(spoolFolder_) + "” (" +
                   spool_->error().message() + ") – nic nie zostało wydrukowane.";
        return false;
    }
    // Written there, not handed to the queue by Qt: a name without ".pdf" keeps the printer's format.
    printer_->setOutputFileName(QString::fromStdString(spool_->path().string()));
    return true;
}

bool PrinterOutput::openPdfFile()
{
    try {
        // Qt writes into the replacement's temporary file; the chosen file is touched only by
        // putInPlace.
        pdfFile_ = std::make_unique<FileReplacement>(pdfFileName_, NamedBy::User);
    } catch (const FileWriteError& error) {
        refusal_ = cannotWriteFile(error);
        return false;
    }
    printer_->setOutputFileName(QString::fromStdString(pdfFile_->temporary().string()));
    return true;
}

bool PrinterOutput::nextPage()
{
    // A painter that never began or already stopped counts as a cut document.
    if (painter_ && painter_->isActive() && printer_->newPage()) return true;
    refusal_ = notWhole(documentPlace());
    return false;
}

bool PrinterOutput::endDocument()
{
    device_.reset();
    // Short-circuits, so end() runs only on an active painter, and a printer error after a clean
    // end still counts as a cut document.
    const bool drawn = painter_ && painter_->isActive() && painter_->end() &&
                       printer_->printerState() != QPrinter::Error;
    refusal_ = drawn ? deliver() : notWhole(documentPlace());
    // The spool file is removed here whatever the delivery gave.
    spool_.reset();
    pdfFile_.reset();
    return refusal_.empty();
}

// A whole document goes to its queue, or takes its PDF file's place; a cut one goes nowhere.
std::string PrinterOutput::deliver()
{
    if (pdfFile_) return placePdfFile();
    // Read through this process's own descriptor, not the file's name.
    const auto pdf = spool_->content();
    if (!pdf || !wholePdf(*pdf)) return notWhole(documentPlace());
    return sendToPrintQueue(printer_->printerName().toStdString(), documentName_, *pdf, queueOptions());
}

std::string PrinterOutput::placePdfFile()
{
    // No size limit is set, so the whole written file is read.
    const auto bytes = readFileBytes(pdfFile_->temporary(), std::numeric_limits<std::uintmax_t>::max());
    const auto* pdf = std::get_if<std::string>(&bytes);
    if (!pdf || !wholePdf(*pdf)) return notWhole(documentPlace());
    try {
        // finish must succeed before putInPlace; a FileWriteError from either becomes the message.
        pdfFile_->finish();
        pdfFile_->putInPlace();
        return {};
    } catch (const FileWriteError& error) {
        return cannotWriteFile(error);
    }
}

std::string PrinterOutput::documentPlace() const
{
    // For a printer, the spool folder is what the user is told about.
    return pdfFileName_.empty() ? shownFolder(spoolFolder_) : pdfFileName_.string();
}

// The options Qt gives a job it sends to CUPS itself.
PrintOptions PrinterOutput::queueOptions() const
{
    const QPageLayout layout = printer_->pageLayout();
    // media is named by the page size's key.
    PrintOptions options{{"media", layout.pageSize().key().toStdString()}};
    if (printer_->copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer_->copyCount()));
        // Collate is only sent with more than one copy.
        if (printer_->collateCopies()) options.emplace_back("Collate", "True");
    }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    switch (printer_->duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    // Auto duplex picks the edge from the orientation: short edge for landscape.
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    }
    // landscape is a flag option with no value.
    if (landscape) options.emplace_back("landscape", "");
    return options;
}

DeviceContext& PrinterOutput::context()
{
    // Calling this before a successful start, or after end or abandon, throws.
    if (!device_) throw std::logic_error("printer document not started");
    return *device_;
}

}  // namespace morvo::device
