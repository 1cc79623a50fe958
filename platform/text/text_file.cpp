/*
 * Reads and writes the programs' text files. Reading opens the file without blocking and refuses
 * anything that is not a regular file within the size limit. It then splits lines at CR LF, LF or
 * a lone CR and converts each from code page 1250. Writing goes through FileReplacement: the
 * constructor creates the temporary exclusively, writeAt fills it, finish syncs and closes it, and
 * putInPlace renames it over the target. These steps must run in that order, and the destructor
 * removes a temporary that was never placed.
 */
#include "text/text_file.h"

#include "process/process.h"
#include "text/cp1250.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvo {

namespace {

std::string encodeTextLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += utf8ToCp1250(line);
        // Every line, the last one included, is ended by CR LF.
        bytes += "\r\n";
    }
    return bytes;
}

constexpr std::string_view kTemporaryMark = ".tmp";

std::filesystem::path directoryOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Makes a rename in the directory survive a crash of the machine, where the directory can be
// opened and synced; the rename stands either way.
void syncDirectory(const std::filesystem::path& file)
{
    const int fd = ::open(directoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The process that a FileReplacement named the temporary after, when the name is one of the
// file's temporaries.
std::optional<pid_t> temporaryOwner(const std::string& name, const std::string& fileName)
{
    const std::string prefix = fileName + std::string(kTemporaryMark);
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // For the file "data", "data.tmp1234" gives 1234, while "data.tmp", "data.tmp12x" and
    // "data.tmp0" give nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// A new file, never one that stands or a link: a leftover at the name (a temporary of an
// ended process that had this one's number, or a link put there) is removed first, and the
// name is refused when it cannot be. The file descriptor, or -1 with errno set.
int createExclusively(const std::filesystem::path& file)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    const int fd = ::open(file.c_str(), kFlags, 0666);
    // Success, or any error other than an existing name, is returned at once.
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(file.c_str()) != 0) {
        // The error is reported as an existing name whatever unlink's own error was.
        errno = EEXIST;
        return -1;
    }
    // The second attempt still uses O_EXCL and O_NOFOLLOW, so anything that appeared at the name
    // again in between makes it fail rather than be opened.
    return ::open(file.c_str(), kFlags, 0666);
}

// The file a name the user chose stands for: where the name is a link, the file at the end of
// its links. A chain too long for the system stays a link, which the system then refuses.
std::filesystem::path linkedFile(std::filesystem::path file)
{
    // At most 40 links are followed, so a loop of links cannot keep the walk going for ever.
    constexpr int kMaxLinks = 40;
    for (int link = 0; link < kMaxLinks; ++link) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(file, notALink);
        // read_symlink fails for anything that is not a link, a missing file included, and that
        // ends the walk.
        if (notALink) break;
        // A relative target is taken from the link's own folder: a link "out/a" pointing to "b"
        // gives "out/b".
        file = target.is_absolute() ? target : directoryOf(file) / target;
    }
    return file;
}

std::string reasonInWords(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "brak miejsca na dysku";
    case EACCES:
    case EPERM: return "brak uprawnień do zapisu";
    case EROFS: return "dysk tylko do odczytu";
    case ENOENT: return "folder nie istnieje";
    case ENOTDIR: return "część ścieżki nie jest folderem";
    case EISDIR: return "w miejscu pliku stoi folder";
    case EEXIST: return "nazwa jest zajęta przez plik lub folder innego użytkownika";
    case ENAMETOOLONG: return "zbyt długa ścieżka";
    case EIO: return "błąd dysku";
    default: return "błąd systemu";
    }
}

void writeReplacing(const std::filesystem::path& file, const std::string& bytes, NamedBy namedBy)
{
    FileReplacement replacement(file, namedBy);
    replacement.writeAt(0, bytes);
    replacement.finish();
    replacement.putInPlace();
}

}  // namespace

std::variant<std::string, FileReadFailure> readFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    // Opened without blocking, so a pipe without a writer does not hold the program.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FileReadFailure::CannotOpen;
    const auto failed = [fd](FileReadFailure failure) {
        ::close(fd);
        return failure;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0) return failed(FileReadFailure::ReadError);
    if (!S_ISREG(status.st_mode)) return failed(FileReadFailure::NotARegularFile);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return failed(FileReadFailure::TooLarge);

    // A file that has grown since fstat fills the spare byte and is read further. For a file of
    // unchanged size the spare byte stays unfilled and read returns 0.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');  // a spare byte shows growth
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return failed(FileReadFailure::TooLarge);
            // Example: with maxBytes 100 and a 10-byte file, a full buffer grows from 11 to 22,
            // 44, 88 and then 101. Once all 101 bytes are filled, the file is too large.
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(bytes.size() * 2, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(FileReadFailure::ReadError);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

void forEachLine(std::string_view bytes, const std::function<void(std::string_view line)>& take)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        take(bytes.substr(start, i - start));
        // CR followed by LF counts as a single line end: "a\r\nb" gives "a" and "b", while
        // "a\n\nb" gives "a", "" and "b".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Empty bytes, or bytes that end with a line end, add no empty last line.
    if (start < bytes.size()) take(bytes.substr(start));
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    const auto bytes = readFileBytes(file, maxBytes);
    const auto* read = std::get_if<std::string>(&bytes);
    if (!read) return std::nullopt;
    std::vector<std::string> lines;
    forEachLine(*read, [&lines](std::string_view line) { lines.push_back(cp1250ToUtf8(line)); });
    return lines;
}

std::string failureReason(std::error_code cause)
{
    if (cause == std::errc::illegal_byte_sequence)
        return "ścieżka zawiera znaki, których pliki zadań drukowania nie mogą zapisać";
    return reasonInWords(cause.value()) + " (" + cause.message() + ")";
}

FileReplacement::FileReplacement(const std::filesystem::path& file, NamedBy namedBy)
    : file_(file), replaced_(namedBy == NamedBy::User ? linkedFile(file) : file)
{
    temporary_ = replaced_;
    // Example: "data.txt" written by process 1234 gets the temporary "data.txt.tmp1234".
    temporary_ += std::string(kTemporaryMark) + std::to_string(::getpid());
    // The mode is read before the temporary exists, so a throw from standingMode leaves nothing
    // behind.
    const std::optional<mode_t> mode = namedBy == NamedBy::User ? standingMode() : std::nullopt;
    descriptor_ = createExclusively(temporary_);
    if (descriptor_ < 0) fail("Cannot create", errno);
    // fchmod sets the standing file's exact permissions, which the umask applied to open's 0666
    // may have narrowed.
    if (mode && ::fchmod(descriptor_, *mode) != 0) {
        const int error = errno;
        ::close(descriptor_);
        ::unlink(temporary_.c_str());
        fail("Cannot create", error);
    }
}

std::optional<mode_t> FileReplacement::standingMode() const
{
    struct stat standing {};
    if (::stat(replaced_.c_str(), &standing) != 0) {
        if (errno == ENOENT) return std::nullopt;
        fail("Cannot create", errno);
    }
    // A directory is reported as EISDIR; any other file that is not regular, such as a device or a
    // pipe, is reported as EINVAL.
    if (!S_ISREG(standing.st_mode)) fail("Cannot replace", S_ISDIR(standing.st_mode) ? EISDIR : EINVAL);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return standing.st_mode & 07777;
}

FileReplacement::~FileReplacement()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    // This also runs when a step failed after the constructor succeeded, and removes the temporary
    // that was never renamed.
    if (!placed_) ::unlink(temporary_.c_str());
}

void FileReplacement::fail(const std::string& action, int error) const
{
    throw FileWriteError(action, file_, std::error_code(error, std::generic_category()));
}

void FileReplacement::writeAt(std::uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) continue;
        // A write of zero bytes is reported as a full disk; otherwise the loop would keep retrying
        // for ever.
        if (put <= 0) fail("Cannot write", put == 0 ? ENOSPC : errno);
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += static_cast<std::uint64_t>(put);
    }
}

void FileReplacement::finish()
{
    // The fsync error is kept first, and close still runs even when fsync failed.
    int error = ::fsync(descriptor_) == 0 ? 0 : errno;
    if (::close(descriptor_) != 0 && error == 0) error = errno;
    // The descriptor is cleared before failing, so the destructor does not close it a second time.
    descriptor_ = -1;
    if (error != 0) fail("Cannot write", error);
}

void FileReplacement::putInPlace()
{
    // A rename replaces a link standing at the name; it does not write through it.
    if (std::rename(temporary_.c_str(), replaced_.c_str()) != 0) fail("Cannot replace", errno);
    // placed_ is set before the directory sync, so the write counts as done whatever that sync
    // does, and the destructor leaves the name alone.
    placed_ = true;
    syncDirectory(replaced_);
}

void writeFileReplacing(const std::filesystem::path& file, const std::string& bytes)
{
    writeReplacing(file, bytes, NamedBy::Program);
}

void writeChosenFile(const std::filesystem::path& file, const std::string& bytes)
{
    writeReplacing(file, bytes, NamedBy::User);
}

void removeStaleTemporaries(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path target = linkedFile(file);
    const std::string fileName = target.filename().string();
    // The error_code form makes a folder that cannot be listed simply yield nothing to remove.
    for (const auto& entry : std::filesystem::directory_iterator(directoryOf(target), error)) {
        const auto owner = temporaryOwner(entry.path().filename().string(), fileName);
        // Only regular files are removed, and only those whose owning process processRunning
        // reports as not running; a folder or link bearing a temporary's name stays.
        if (owner && !processRunning(*owner) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    writeFileReplacing(file, encodeTextLines(lines));
}

void writeChosenTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    writeChosenFile(file, encodeTextLines(lines));
}

}  // namespace morvo
