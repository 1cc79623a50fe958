/*
 * Two metafile outputs. EmfFilesOutput writes one EmfFile per page, makes the next only after the
 * current one finishes, and puts every page in place at endDocument. Any failure is kept in
 * refusal_ and makes endDocument return false. ClipboardOutput writes a single metafile to the
 * clipboard store's file. When that file could not be made, drawing goes to a writer with no file,
 * and endDocument returns false.
 */
#include "device/emf/emf_outputs.h"

namespace morvo::device {

// Returns null instead of throwing when the first page's file cannot be made.
std::unique_ptr<EmfFilesOutput> EmfFilesOutput::create(const std::filesystem::path& first, PageFileNamer pageFile,
                                                       NamedBy namedBy, const TextMeasurer& measurer)
{
    try {
        auto file = std::make_unique<EmfFile>(first, namedBy, measurer);
        return std::unique_ptr<EmfFilesOutput>(
            new EmfFilesOutput(std::move(file), std::move(pageFile), namedBy, measurer));
    } catch (const FileWriteError&) {
        return nullptr;
    }
}

EmfFilesOutput::EmfFilesOutput(std::unique_ptr<EmfFile> first, PageFileNamer pageFile, NamedBy namedBy,
                               const TextMeasurer& measurer)
    : pageFile_(std::move(pageFile)), namedBy_(namedBy), measurer_(measurer)
{
    pages_.push_back(std::move(first));
}

DeviceContext& EmfFilesOutput::context() { return pages_.back()->context(); }

bool EmfFilesOutput::nextPage()
{
    if (!finishPage()) return false;
    try {
        // Page numbers passed to the namer start at 1, since after the first page pages_.size() is
        // 1.
        pages_.push_back(std::make_unique<EmfFile>(pageFile_(static_cast<int>(pages_.size())), namedBy_, measurer_));
        return true;
    } catch (const FileWriteError& error) {
        return refuse(error);
    }
}

bool EmfFilesOutput::endDocument()
{
    if (!refusal_.empty() || !finishPage()) return false;  // a set that failed stays failed
    try {
        // If one page fails to go in place, the pages before it are already in place.
        for (const auto& page : pages_) page->putInPlace();
        return true;
    } catch (const FileWriteError& error) {
        return refuse(error);
    }
}

bool EmfFilesOutput::finishPage()
{
    try {
        pages_.back()->finish();
        return true;
    } catch (const FileWriteError& error) {
        return refuse(error);
    }
}

bool EmfFilesOutput::refuse(const FileWriteError& error)
{
    refusal_ = cannotWriteFile(error);
    return false;
}

// The temporaries of the pages go with them.
void EmfFilesOutput::abandon() { pages_.clear(); }

ClipboardOutput::ClipboardOutput(const ClipboardStore& store, const TextMeasurer& measurer) : measurer_(measurer)
{
    try {
        file_ = std::make_unique<EmfFile>(store.metafileFile(), NamedBy::Program, measurer);
    } catch (const FileWriteError& error) {
        refusal_ = cannotWriteFile(error);
    }
}

DeviceContext& ClipboardOutput::context()
{
    if (file_) return file_->context();
    // Made once on first use, so the context handed out stays the same for every call.
    if (!lost_) lost_ = std::make_unique<EmfWriter>(measurer_);
    return *lost_;
}

bool ClipboardOutput::endDocument()
{
    if (!file_) return false;
    try {
        file_->finish();
        file_->putInPlace();
        return true;
    } catch (const FileWriteError& error) {
        refusal_ = cannotWriteFile(error);
        // Dropping the file makes a later endDocument return false at once.
        abandon();
        return false;
    }
}

void ClipboardOutput::abandon() { file_.reset(); }

}  // namespace morvo::device
