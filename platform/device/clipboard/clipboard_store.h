#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace morvo::device {

// The clipboard the three programs share. The preview's metafile must outlive the print
// utility that puts it there, so it is kept in a file of a folder private to the user.
class ClipboardStore {
public:
    explicit ClipboardStore(std::filesystem::path directory);

    // The user's store: in $XDG_RUNTIME_DIR, else in a folder of the user's own under /tmp.
    // Nothing when no such folder can be had safely.
    static std::optional<ClipboardStore> forCurrentUser();

    // Replaces the clipboard's content with the metafile; throws FileWriteError.
    void putEnhancedMetafile(const std::string& bytes) const;
    // A metafile too large to be held is written to the pending file of this process, then
    // replaces the clipboard's content; throws FileWriteError.
    std::filesystem::path pendingMetafileFile() const;
    void putPendingMetafile() const;
    std::optional<std::string> enhancedMetafile() const;
    void clear() const;

private:
    std::filesystem::path metafileFile() const;
    std::filesystem::path directory_;
};

}  // namespace morvo::device
