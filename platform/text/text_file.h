#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <sys/types.h>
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

// Why a file or folder could not be written, in words for the user with the system's own in
// brackets: "brak miejsca na dysku (No space left on device)".
std::string failureReason(std::error_code cause);

// Whose name a written file bears: one the user chose, where a link at the name is followed as
// editors follow it, or one of the programs' own work files, where a link is never followed.
enum class NamedBy { User, Program };

// A new content for a file, written into a temporary beside it (the file's name followed by
// ".tmp" and the process id, made new so that no link standing there is followed) and renamed
// over the file only once whole, so a failed write leaves the previous file whole. A temporary
// that was not put in place is removed with the object. Failures throw FileWriteError naming
// the file asked for.
// A name the user chose that is a link stands for the file the link points to (made when
// missing): that file is replaced in its own folder, keeping its permissions, and the link
// stays. A chosen file that stands but is not a regular file (a device, a pipe) is refused. A
// link at a work file's name is replaced, not written through.
class FileReplacement {
public:
    FileReplacement(const std::filesystem::path& file, NamedBy namedBy);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // The temporary's path, for a writer that opens the file by its name.
    const std::filesystem::path& temporary() const { return temporary_; }
    void writeAt(std::uint64_t offset, std::string_view bytes);
    // Makes the temporary's content durable and closes it.
    void finish();
    // Renames the finished temporary over the file. Once renamed the file counts as written:
    // syncing the rename with its directory is tried, and its failure (a folder that cannot be
    // opened for reading) is not one of the write.
    void putInPlace();

private:
    // The permissions of the regular file that stands where the replacement goes; nothing when
    // none stands. Throws for a file that cannot be replaced.
    std::optional<mode_t> standingMode() const;
    [[noreturn]] void fail(const std::string& action, int error) const;

    std::filesystem::path file_;
    std::filesystem::path replaced_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    bool placed_ = false;
};

// Writes the bytes as FileReplacement does: a work file of the programs, and a file the user
// chose (exports, settings). Throw FileWriteError.
void writeFileReplacing(const std::filesystem::path& file, const std::string& bytes);
void writeChosenFile(const std::filesystem::path& file, const std::string& bytes);

// Removes the temporaries of a file the user chose that a write left behind in a process that
// ended before renaming them (killed, crashed); those of running processes stay.
void removeStaleTemporaries(const std::filesystem::path& file);

// Writes the lines in code page 1250, each ended by CR LF, as writeFileReplacing and
// writeChosenFile do.
void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
void writeChosenTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace morvo
