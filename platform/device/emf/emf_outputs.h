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
// (k = 1, 2, ...) is named by pageFile(k). The pages are drawn into temporaries beside their
// files and put in their places only when every page was written whole, so a set that cannot
// be written leaves what stood at its names as it was.
class EmfFilesOutput : public PageOutput {
public:
    using PageFileNamer = std::function<std::filesystem::path(int k)>;

    // Nothing when the first file cannot be created.
    static std::unique_ptr<EmfFilesOutput> create(const std::filesystem::path& first, PageFileNamer pageFile,
                                                  NamedBy namedBy, const TextMeasurer& measurer);

    DeviceCaps caps() const override { return referenceScreen(); }
    long startDocument(const std::string&) override { return 1; }
    std::string refusal() const override { return refusal_; }
    DeviceContext& context() override;
    bool nextPage() override;
    bool endDocument() override;
    void abandon() override;

private:
    EmfFilesOutput(std::unique_ptr<EmfFile> first, PageFileNamer pageFile, NamedBy namedBy,
                   const TextMeasurer& measurer);
    bool finishPage();
    bool refuse(const FileWriteError& error);

    std::vector<std::unique_ptr<EmfFile>> pages_;  // the last one is drawn on
    PageFileNamer pageFile_;
    NamedBy namedBy_;
    const TextMeasurer& measurer_;
    std::string refusal_;
};

// The whole document as one metafile, written beside the clipboard's file as it is drawn and
// handed to the clipboard at its end.
class ClipboardOutput : public PageOutput {
public:
    ClipboardOutput(const ClipboardStore& store, const TextMeasurer& measurer);

    DeviceCaps caps() const override { return referenceScreen(); }
    long startDocument(const std::string&) override { return 1; }
    std::string refusal() const override { return refusal_; }
    DeviceContext& context() override;
    bool nextPage() override { return true; }
    bool endDocument() override;
    void abandon() override;

private:
    const TextMeasurer& measurer_;
    std::unique_ptr<EmfFile> file_;
    std::unique_ptr<EmfWriter> lost_;  // takes the drawing when the file could not be made
    std::string refusal_;
};

}  // namespace morvo::device
