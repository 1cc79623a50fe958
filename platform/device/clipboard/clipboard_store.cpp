/*
 * Keeps the clipboard's metafile as a fixed-named file in the store's directory: putting replaces
 * the file, reading returns its bytes and clearing deletes it.
 */
#include "device/clipboard/clipboard_store.h"

#include "text/text_file.h"

#include <fstream>
#include <iterator>

namespace morvo::device {

ClipboardStore::ClipboardStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path ClipboardStore::metafileFile() const { return directory_ / "enhanced-metafile.emf"; }

void ClipboardStore::putEnhancedMetafile(const std::string& bytes) const { writeFileReplacing(metafileFile(), bytes); }

std::optional<std::string> ClipboardStore::enhancedMetafile() const
{
    std::ifstream in(metafileFile(), std::ios::binary);
    // A missing or unopenable file reads as an empty clipboard.
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ClipboardStore::clear() const
{
    // Errors are ignored, so clearing an already empty clipboard does nothing.
    std::error_code ignored;
    std::filesystem::remove(metafileFile(), ignored);
}

}  // namespace morvo::device
