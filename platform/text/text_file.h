#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvo {

// The programs' text files: code page 1250 on disk, lines ended by CR LF.

// The lines of a file in UTF-8 without their line ends (CR LF, LF or a lone CR);
// nothing when the file cannot be opened or is not a regular file.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failed write leaves the previous file whole. Throws FileWriteError.
void writeFileReplacing(const std::filesystem::path& file, const std::string& bytes);

// Writes the lines in code page 1250, each ended by CR LF, as writeFileReplacing does.
void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace morvo
