#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace morvo::device {

// The clipboard through which a picture passes from one program to another. The preview's
// metafile must outlive the print utility that puts it there, so it is kept in a file of the
// folder given: the folder of the job that asks for it, in the design program's own work folder.
class ClipboardStore {
public:
    explicit ClipboardStore(std::filesystem::path directory);

    // Replaces the clipboard's content with the metafile; throws FileWriteError.
    void putEnhancedMetafile(const std::string& bytes) const;
    // The file that holds the clipboard's metafile. A metafile too large to be held in memory
    // replaces it as writeFileReplacing replaces a file.
    std::filesystem::path metafileFile() const;
    std::optional<std::string> enhancedMetafile() const;
    void clear() const;

private:
    std::filesystem::path directory_;
};

}  // namespace morvo::device
