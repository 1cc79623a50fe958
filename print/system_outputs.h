#pragma once

#include "device/qt/qt_fonts.h"
#include "print/draw_command_file.h"

namespace morvo::print {

// The outputs of this machine: its printers through Qt, metafile files and the clipboard store.
class SystemOutputs : public OutputProvider {
public:
    std::optional<device::PrinterChoice> defaultPrinter() override;
    std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice& choice,
                                                const std::filesystem::path& spoolFolder) override;
    std::unique_ptr<device::PageOutput> metafileFiles(const std::string& first,
                                                      std::function<std::string(int k)> pageFile,
                                                      NamedBy namedBy) override;
    std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path& folder) override;

private:
    device::QtTextMeasurer measurer_;
};

}  // namespace morvo::print
