#pragma once

#include "device/clipboard/clipboard_store.h"
#include "device/emf/emf_file.h"
#include "device/page_output.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace morvo::device {

// One metafile file per page. The first file is made with the output; the file of page k + 1
// (k = 1, 2, ...) is named by pageFile(k).
class EmfFilesOutput : public PageOutput {
public:
    using PageFileNamer = std::function<std::filesystem::path(int k)>;

    // Nothing when the first file cannot be created.
    static std::unique_ptr<EmfFilesOutput> create(const std::filesystem::path& first, PageFileNamer pageFile,
                                                  const TextMeasurer& measurer);

    DeviceCaps caps() const override { return referenceScreen(); }
    long startDocument(const std::string&) override { return 1; }
    DeviceContext& context() override;
    bool nextPage() override;
    bool endDocument() override;
    void abandon() override;

private:
    EmfFilesOutput(std::unique_ptr<EmfFile> first, std::filesystem::path firstPath, PageFileNamer pageFile,
                   const TextMeasurer& measurer);

    std::unique_ptr<EmfFile> current_;
    std::vector<std::filesystem::path> files_;
    PageFileNamer pageFile_;
    const TextMeasurer& measurer_;
    std::unique_ptr<EmfWriter> lost_;  // takes the drawing of a page whose file could not be made
    bool failed_ = false;
};

// The whole document as one metafile, written beside the clipboard's file as it is drawn and
// handed to the clipboard at its end.
class ClipboardOutput : public PageOutput {
public:
    ClipboardOutput(ClipboardStore store, const TextMeasurer& measurer);
    ~ClipboardOutput() override;
    ClipboardOutput(const ClipboardOutput&) = delete;
    ClipboardOutput& operator=(const ClipboardOutput&) = delete;

    DeviceCaps caps() const override { return referenceScreen(); }
    long startDocument(const std::string&) override { return 1; }
    DeviceContext& context() override;
    bool nextPage() override { return true; }
    bool endDocument() override;
    void abandon() override;

private:
    ClipboardStore store_;
    const TextMeasurer& measurer_;
    std::unique_ptr<EmfFile> file_;
    std::unique_ptr<EmfWriter> lost_;  // takes the drawing when the file could not be made
};

}  // namespace morvo::device
