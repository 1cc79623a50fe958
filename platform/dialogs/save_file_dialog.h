#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvo {

struct FileFilter {
    std::string description;  // "Emf Files (*.emf)"
    std::string pattern;      // "*.emf"
};

struct SaveFileRequest {
    std::string title;
    std::string fileName;          // proposed name, may be empty
    std::string defaultExtension;  // without the point
    std::vector<FileFilter> filters;
    bool overwritePrompt = true;   // ask before an existing file is replaced
};

class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // The chosen path; nothing when the user cancelled or the dialog could not be shown.
    virtual std::optional<std::string> ask(const SaveFileRequest& request) = 0;
};

}  // namespace morvo
