#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace morvo {

// The programs' text files: code page 1250 on disk, lines ended by CR LF.

// Why a file's bytes could not be had.
enum class FileReadFailure { CannotOpen, NotARegularFile, TooLarge, ReadError };

inline constexpr std::uintmax_t kDefaultInputFileLimit = 4u << 20;

// The whole of a regular file of at most maxBytes bytes. Directories, devices and pipes are
// refused without being read or waited for.
std::variant<std::string, FileReadFailure> readFileBytes(const std::filesystem::path& file,
                                                         std::uintmax_t maxBytes);

// Hands each line of the bytes to take, without its end (CR LF, LF or a lone CR); a last line
// without an end counts when it is not empty.
void forEachLine(std::string_view bytes, const std::function<void(std::string_view line)>& take);

// The lines of a file in UTF-8 without their line ends (CR LF, LF or a lone CR);
// nothing when the file cannot be read as readFileBytes reads it.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file,
                                                       std::uintmax_t maxBytes = kDefaultInputFileLimit);

// A file that could not be written: the file asked for and the system's reason.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& action, std::filesystem::path file, std::error_code cause)
        : std::runtime_error(action + " \"" + file.string() + "\": " + cause.message()),
          file_(std::move(file)),
          cause_(cause)
    {
    }

    const std::filesystem::path& file() const { return file_; }
    std::error_code cause() const { return cause_; }

private:
    std::filesystem::path file_;
    std::error_code cause_;
};

// Writes the bytes to a temporary file beside the target (its name followed by ".tmp" and the
// process id), made new so that no link standing there is followed, and renames it over the
// target, so a failed write leaves the previous file whole and a link at the target is replaced,
// not written through.
// Throws FileWriteError naming the target. Once renamed the file counts as written: syncing the
// rename with its directory is tried, and its failure (a folder that cannot be opened for
// reading) is not one of the write.
void writeFileReplacing(const std::filesystem::path& file, const std::string& bytes);

// Removes the temporaries of the file that writeFileReplacing left behind in a process that
// ended before renaming them (killed, crashed); those of running processes stay.
void removeStaleTemporaries(const std::filesystem::path& file);

// Writes the lines in code page 1250, each ended by CR LF, as writeFileReplacing does.
void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace morvo
