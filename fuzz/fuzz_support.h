#pragma once

#include "device/recording/recording_device.h"
#include "dialogs/message_box.h"
#include "print/draw_command_file.h"

#include <filesystem>
#include <memory>
#include <string>

namespace morvo::fuzz {

// Aborts with the message when an invariant does not hold, so that the fuzzer keeps the input.
void require(bool holds, const char* what);

// A private scratch directory for the process, in memory where the machine has /dev/shm.
const std::filesystem::path& scratchDirectory();

// A Qt GUI application on the offscreen platform, made once, for the painter paths.
void ensureGuiApplication();

void writeFile(const std::filesystem::path& file, const std::string& bytes);

// Message boxes that nobody answers, counted.
class SilentMessageBox : public MessageBox {
public:
    MsgAnswer show(const Message&) override
    {
        ++shown;
        return MsgAnswer::OK;
    }
    int shown = 0;
};

extern const device::FixedPitchMeasurer kMeasurer;

// How pages are drawn in memory: on recording devices, as metafiles, or painted by Qt onto one
// image as a printer's painter paints every page of a document.
enum class Pages { Recorded, Metafiles, Painted };

// Pages drawn in memory; each finished recorded or metafile page is checked.
class MemoryPages : public device::PageOutput {
public:
    MemoryPages(device::DeviceCaps caps, Pages pages);
    device::DeviceCaps caps() const override { return caps_; }
    long startDocument(const std::string&) override { return 1; }
    device::DeviceContext& context() override;
    bool nextPage() override;
    bool endDocument() override;
    void abandon() override {}

private:
    void finishPage();
    void newPage();

    device::DeviceCaps caps_;
    Pages pages_;
    std::unique_ptr<device::DeviceContext> page_;
    int count_ = 1;
};

// Every output of a job drawn into MemoryPages with the given device.
class MemoryOutputs : public print::OutputProvider {
public:
    MemoryOutputs(device::DeviceCaps caps, Pages pages) : caps_(caps), pages_(pages) {}
    std::optional<device::PrinterChoice> defaultPrinter() override { return device::PrinterChoice{}; }
    std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice&, const std::filesystem::path&) override { return pages(); }
    std::unique_ptr<device::PageOutput> metafileFiles(const std::string&, std::function<std::string(int)>, NamedBy) override
    {
        return pages();
    }
    std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path&) override { return pages(); }

private:
    std::unique_ptr<device::PageOutput> pages() { return std::make_unique<MemoryPages>(caps_, pages_); }
    device::DeviceCaps caps_;
    Pages pages_;
};

}  // namespace morvo::fuzz
