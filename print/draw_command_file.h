#pragma once

#include "device/page_output.h"
#include "device/printer/printer_choice.h"
#include "dialogs/print_dialog.h"
#include "print/command_reader.h"
#include "print/debug_log.h"
#include "print/drawing_state.h"
#include "print/interpreter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace morvo::print {

// What the renderer draws, where, and with which options.
struct RenderRequest {
    OutputKind output = OutputKind::Printer;
    bool defaultPrinter = true;        // printer output without the print dialog
    std::string metafile;              // metafile output: the first page's file
    NamedBy metafileNamedBy = NamedBy::Program;  // User when the save dialog named it
    // The job file's folder, up to its last "/" (empty: the current folder): the printer's
    // document and the clipboard's picture are written there.
    std::string jobFolder;
    Margins margins;
    long nr_s = 1;
    long j_c = -2;
    device::Orientation orientation = device::Orientation::Portrait;
    std::string documentName;
    LineSource main;
    std::optional<LineSource> header;
};

struct RenderResult {
    long result = 0;     // above 0 done; 0 or less failed (the codes of the result file)
    long nextPage = 0;   // the page counter after the job; 0 when rendering did not begin
};

// The output did not take the document (a queue refused it, it could not be written whole, a
// picture of it could not be opened), which the renderer tells the user.
inline constexpr long kOutputRefused = -1;
inline constexpr long kPrintDialogFailed = -2;
inline constexpr long kNoDefaultPrinter = -6;
inline constexpr long kMetafileNotCreated = -7;

// The file of page k + 1 of a metafile output: "_k" goes in front of the first "." of the
// file name; a file name without a "." is cut at its first "_" (or kept whole) and gets "_k".
// The directory stays as it is.
std::string metafilePageName(const std::string& first, int k);

// The outputs a job can draw into.
class OutputProvider {
public:
    virtual ~OutputProvider() = default;
    virtual std::optional<device::PrinterChoice> defaultPrinter() = 0;
    // The document is spooled in the folder before it goes to the printer.
    virtual std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice& choice,
                                                        const std::filesystem::path& spoolFolder) = 0;
    // Nothing when the first file cannot be created.
    virtual std::unique_ptr<device::PageOutput> metafileFiles(const std::string& first,
                                                              std::function<std::string(int k)> pageFile,
                                                              NamedBy namedBy) = 0;
    // The clipboard store of the folder; nothing when no clipboard can be had.
    virtual std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path& folder) = 0;
};

// The renderer: opens the output, sets up the drawing state and draws the command files.
class DrawCommandFile {
public:
    DrawCommandFile(OutputProvider& outputs, PrintDialog& printDialog, MessageBox& notices, DebugLog& log)
        : outputs_(outputs), printDialog_(printDialog), notices_(notices), log_(log)
    {
    }

    RenderResult operator()(RenderRequest& request);

private:
    std::variant<std::unique_ptr<device::PageOutput>, long> openOutput(const RenderRequest& request);
    void logSetUp(const RenderRequest& request, const DrawingState& state);
    // The document could not go on or be delivered: dropped, told with the output's reason, failed.
    RenderResult refused(device::PageOutput& output);

    OutputProvider& outputs_;
    PrintDialog& printDialog_;
    MessageBox& notices_;
    DebugLog& log_;
};

}  // namespace morvo::print
