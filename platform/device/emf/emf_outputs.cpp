#include "device/emf/emf_outputs.h"

#include "text/text_file.h"

namespace morvo::device {

std::unique_ptr<EmfFilesOutput> EmfFilesOutput::create(const std::filesystem::path& first, PageFileNamer pageFile,
                                                       const TextMeasurer& measurer)
{
    auto file = EmfFile::create(first, measurer);
    if (!file) return nullptr;
    return std::unique_ptr<EmfFilesOutput>(new EmfFilesOutput(std::move(file), first, std::move(pageFile), measurer));
}

EmfFilesOutput::EmfFilesOutput(std::unique_ptr<EmfFile> first, std::filesystem::path firstPath,
                               PageFileNamer pageFile, const TextMeasurer& measurer)
    : current_(std::move(first)), files_{std::move(firstPath)}, pageFile_(std::move(pageFile)),
      measurer_(measurer)
{
}

DeviceContext& EmfFilesOutput::context()
{
    if (current_) return current_->context();
    if (!lost_) lost_ = std::make_unique<EmfWriter>(measurer_);
    return *lost_;
}

bool EmfFilesOutput::nextPage()
{
    if (current_ && !current_->close()) failed_ = true;
    const std::filesystem::path next = pageFile_(static_cast<int>(files_.size()));
    current_ = EmfFile::create(next, measurer_);
    lost_.reset();
    if (!current_) {
        failed_ = true;
        return false;
    }
    files_.push_back(next);
    return true;
}

bool EmfFilesOutput::endDocument()
{
    if (current_ && !current_->close()) failed_ = true;
    current_.reset();
    return !failed_;
}

void EmfFilesOutput::abandon()
{
    current_.reset();
    for (const auto& file : files_) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
}

ClipboardOutput::ClipboardOutput(ClipboardStore store, const TextMeasurer& measurer)
    : store_(std::move(store)), measurer_(measurer), file_(EmfFile::create(store_.pendingMetafileFile(), measurer))
{
}

ClipboardOutput::~ClipboardOutput() { abandon(); }

DeviceContext& ClipboardOutput::context()
{
    if (file_) return file_->context();
    if (!lost_) lost_ = std::make_unique<EmfWriter>(measurer_);
    return *lost_;
}

bool ClipboardOutput::endDocument()
{
    if (!file_) return false;
    const bool written = file_->close();
    file_.reset();
    if (!written) return false;
    try {
        store_.putPendingMetafile();
        return true;
    } catch (const FileWriteError&) {
        abandon();
        return false;
    }
}

void ClipboardOutput::abandon()
{
    file_.reset();
    std::error_code ignored;
    std::filesystem::remove(store_.pendingMetafileFile(), ignored);
}

}  // namespace morvo::device
