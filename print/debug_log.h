#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace morvo::print {

// The debug log "fort.91": written only when that file already exists in the directory at
// start; it is then rewritten from its beginning.
class DebugLog {
public:
    explicit DebugLog(const std::filesystem::path& directory);

    bool enabled() const { return out_.is_open(); }
    void line(const std::string& text);

private:
    std::ofstream out_;
};

}  // namespace morvo::print
