/*
 * Creates the concrete outputs that the renderer asks for through OutputProvider: printer pages
 * through PrinterOutput, metafile pages through EmfFilesOutput, and the clipboard store. The
 * metafile and clipboard outputs are both handed the same QtTextMeasurer member, so text is
 * measured in the same way for both.
 */
#include "print/system_outputs.h"

#include "device/emf/emf_outputs.h"
#include "device/printer/printer_output.h"

namespace morvo::print {

std::optional<device::PrinterChoice> SystemOutputs::defaultPrinter()
{
    const auto name = device::defaultPrinterName();
    // With no default printer, no choice is made. Otherwise the choice carries only the printer's
    // name.
    if (!name) return std::nullopt;
    device::PrinterChoice choice;
    choice.printerName = *name;
    return choice;
}

std::unique_ptr<device::PageOutput> SystemOutputs::printer(const device::PrinterChoice& choice,
                                                          const std::filesystem::path& spoolFolder)
{
    return std::make_unique<device::PrinterOutput>(choice, spoolFolder);
}

std::unique_ptr<device::PageOutput> SystemOutputs::metafileFiles(const std::string& first,
                                                                 std::function<std::string(int k)> pageFile,
                                                                 NamedBy namedBy)
{
    // Converts each page-file name from a string into a path for the metafile output; k is passed
    // through unchanged.
    return device::EmfFilesOutput::create(
        first, [pageFile = std::move(pageFile)](int k) { return std::filesystem::path(pageFile(k)); }, namedBy,
        measurer_);
}

std::unique_ptr<device::PageOutput> SystemOutputs::clipboard(const std::filesystem::path& folder)
{
    return std::make_unique<device::ClipboardOutput>(device::ClipboardStore(folder), measurer_);
}

}  // namespace morvo::print
