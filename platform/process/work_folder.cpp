/*
 * Finds or makes one private folder for this run of the program in a list of candidate places, and
 * keeps it usable. The constructor builds the name stem from program, host and process id, removes
 * folders that ended runs on this host left in each place, then makeInPlaces tries the places in
 * order. makeNew creates a folder with a random suffix, and take opens it, sets its mode, locks it
 * and records its device and inode, so madeFolderMode can later tell whether the folder at path_
 * is still that one. ready checks that identity and the files, and otherwise removes the folder
 * and makes it again. kept_ holds each kept file's bytes, so a remade folder gets them back.
 */
#include "process/work_folder.h"

#include "process/process.h"
#include "text/cp1250.h"
#include "text/text_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <random>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSuffixLength = 6;

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// An unset variable reads as empty, so callers treat unset and empty alike.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A path that code page 1250 text keeps as it is, on one line.
bool carried(const fs::path& path)
{
    // A round trip through code page 1250 changes text that holds a character the page lacks. Line
    // breaks survive the round trip, so they are checked for separately.
    const std::string text = path.string();
    return text.find_first_of("\r\n") == std::string::npos && cp1250ToUtf8(utf8ToCp1250(text)) == text;
}

std::string randomSuffix()
{
    static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator, seeded once and shared by every call; 62 characters in 6 places give 62^6
    // (about 5.7e10) suffixes.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) suffix += kCharacters[pick(random)];
    return suffix;
}

// Host names are cut to this many characters in folder names.
constexpr std::size_t kLongestHostName = 64;

std::string prefix(const std::string& program) { return program + "-"; }

struct FolderOwner {
    std::string host;
    pid_t pid = 0;
};

// The run whose work folder the name is: "<program>-<host>-<process id>-<suffix>".
std::optional<FolderOwner> folderOwner(const std::string& name, const std::string& program)
{
    // Example: program "app", name "app-box-1234-aB3xY9" gives rest "box-1234-aB3xY9" and
    // suffixDash 8, leaving 6 characters after it. pidDash is 3, so host is "box" and pid is
    // parsed from "1234". The host is everything before the second-last dash, so a host with
    // dashes still parses.
    if (!name.starts_with(prefix(program))) return std::nullopt;
    const std::string rest = name.substr(prefix(program).size());
    const std::size_t suffixDash = rest.rfind('-');
    // The check that suffixDash is not 0 also keeps suffixDash - 1 on the next line from wrapping
    // around.
    if (suffixDash == std::string::npos || suffixDash == 0 || rest.size() - suffixDash - 1 != kSuffixLength)
        return std::nullopt;
    const std::size_t pidDash = rest.rfind('-', suffixDash - 1);
    if (pidDash == std::string::npos || pidDash == 0) return std::nullopt;
    FolderOwner owner{rest.substr(0, pidDash)};
    const char* digits = rest.data() + pidDash + 1;
    const char* end = rest.data() + suffixDash;
    const auto [last, error] = std::from_chars(digits, end, owner.pid);
    // Rejects empty digits, overflow, trailing characters, and a zero or negative number.
    if (digits == end || error != std::errc() || last != end || owner.pid <= 0) return std::nullopt;
    return owner;
}

bool isOwnFolder(const fs::path& folder)
{
    struct stat status {};
    // lstat follows no link, so only a real directory owned by this user can be removed.
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

// The file holds exactly the bytes, as a file of its own, not a link.
bool holds(const fs::path& file, const std::string& bytes)
{
    std::error_code error;
    // A link standing at the name counts as not holding the bytes, so it is written over.
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    const auto read = readFileBytes(file, bytes.size());
    const auto* held = std::get_if<std::string>(&read);
    return held && *held == bytes;
}

}  // namespace

std::vector<fs::path> userWorkPlaces()
{
    const std::string temporary = environment("TMPDIR");
    std::vector<fs::path> places{temporary.empty() ? "/tmp" : temporary};
    if (const std::string runtime = environment("XDG_RUNTIME_DIR"); !runtime.empty()) places.emplace_back(runtime);
    fs::path cache = environment("XDG_CACHE_HOME");
    if (cache.empty() && !environment("HOME").empty()) cache = fs::path(environment("HOME")) / ".cache";
    if (!cache.empty()) {
        ::mkdir(cache.c_str(), 0700);  // a new user's is made, as the base directory rules ask
        places.push_back(cache);
    }
    return places;
}

std::string hostNameInFolderNames()
{
    char name[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the buffer keeps its last zero byte, so the name is terminated
    // even if gethostname cuts it short.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
    std::string host(name, std::min(std::strlen(name), kLongestHostName));
    // Every other byte, including the bytes of non-ASCII names, becomes "_".
    for (char& c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    return host;
}

void removeEndedRuns(const fs::path& place, const std::string& program, const std::string& host)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place, error)) {
        const auto owner = folderOwner(entry.path().filename().string(), program);
        // This run's own folder is skipped. processRunning is also true for another user's process
        // or an unreaped one, whose folders are left alone. The ownership check comes last.
        if (owner && owner->host == host && owner->pid != ::getpid() && !processRunning(owner->pid) &&
            isOwnFolder(entry.path()))
            fs::remove_all(entry.path(), error);
    }
}

WorkFolder::WorkFolder(const std::string& program, const std::vector<fs::path>& places, fs::path source,
                       std::vector<std::string> files)
    : source_(std::move(source)), files_(std::move(files))
{
    const std::string host = hostNameInFolderNames();
    // name_ ends in a dash; makeNew appends the random suffix.
    name_ = prefix(program) + host + "-" + std::to_string(::getpid()) + "-";
    for (const auto& place : places) {
        std::error_code error;
        // Places are made absolute once, so the folder paths built from them stay the same if the
        // working directory changes.
        places_.push_back(fs::absolute(place, error));
        removeEndedRuns(places_.back(), program, host);
    }
    // The reason returned is not kept; made() and refusals() tell the caller whether a folder was
    // made.
    makeInPlaces();
}

WorkFolder::~WorkFolder() { removeMade(); }

std::error_code WorkFolder::ready()
{
    // A whole folder whose files can be restored is left as it is. A failure in either step falls
    // through to remaking the folder.
    if (whole() && !restoreFiles()) return {};
    removeMade();
    return makeInPlaces();
}

void WorkFolder::keep(const std::string& name, std::string bytes)
{
    // The old bytes go first, so if writeFileReplacing throws, no stale bytes remain to be written
    // into a remade folder.
    kept_.erase(name);
    writeFileReplacing(path_ / name, bytes);
    kept_.emplace(name, std::move(bytes));
}

std::error_code WorkFolder::makeInPlaces()
{
    refusals_.clear();
    fs::path intended;
    for (const auto& place : places_) {
        if (!carried(place)) {
            refusals_.push_back({place, std::make_error_code(std::errc::illegal_byte_sequence)});
            continue;
        }
        // Set at the first place that can be carried, so on total failure path_ points into that
        // place.
        if (intended.empty()) intended = place / (name_ + randomSuffix());
        std::error_code refused = makeNew(place / name_);
        if (!refused) refused = restoreFiles();
        if (!refused) return {};
        // Clears the half-made folder before the next place is tried.
        removeMade();
        refusals_.push_back({place, refused});
    }
    // Every pass through the loop either returns or records a refusal, so an empty list means
    // there were no places.
    if (refusals_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // When no place could be carried, the path and the reason come from the first place that was
    // refused.
    path_ = intended.empty() ? refusals_.front().place / (name_ + randomSuffix()) : intended;
    for (const auto& refusal : refusals_)
        if (refusal.place == path_.parent_path()) return refusal.reason;
    return refusals_.front().reason;
}

std::error_code WorkFolder::makeNew(const fs::path& name)
{
    // Up to 100 names are tried; only a name that is already taken leads to another try.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = name.string() + randomSuffix();
        if (::mkdir(candidate.c_str(), 0700) == 0) return take(candidate);
        if (errno != EEXIST) return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

// The folder just made becomes the work folder: closed to others whatever the umask left, and
// locked for as long as it is held open.
std::error_code WorkFolder::take(const fs::path& folder)
{
    // O_NOFOLLOW makes the open fail if a link has replaced the folder since mkdir; fchmod then
    // undoes whatever the umask cleared.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fchmod(fd, 0700) != 0 || ::fstat(fd, &status) != 0) {
        const std::error_code failed = lastError();
        if (fd >= 0) ::close(fd);
        ::rmdir(folder.c_str());
        return failed;
    }
    ::flock(fd, LOCK_SH);  // where the file system takes no lock the folder serves all the same
    path_ = folder;
    lock_ = fd;
    // Device and inode identify this very folder for madeFolderMode.
    device_ = status.st_dev;
    inode_ = status.st_ino;
    made_ = true;
    return {};
}

// The permission bits of the very folder made here, where it still stands: a link, or a folder
// someone else put in its place, is not it.
std::optional<mode_t> WorkFolder::madeFolderMode() const
{
    struct stat status {};
    if (!made_ || ::lstat(path_.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        status.st_dev != device_ || status.st_ino != inode_)
        return std::nullopt;
    return status.st_mode & 0777;
}

// Any mode other than exactly 0700, such as bits widened by someone, counts as not whole, so ready
// makes the folder again.
bool WorkFolder::whole() const { return madeFolderMode() == 0700; }

// The folder made here goes with everything in it; whatever else stands at its path is left.
void WorkFolder::removeMade()
{
    std::error_code ignored;
    // Only the folder proven to be ours is removed; whatever else stands at path_ is left.
    if (madeFolderMode()) fs::remove_all(path_, ignored);
    // Closing the descriptor also releases the flock.
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    made_ = false;
}

std::error_code WorkFolder::restoreFiles() const
{
    if (const auto failed = showFiles()) return failed;
    return writeKeptFiles();
}

// Each file of the source stands as a link to it; what else stands at its name (nothing, a copy
// made where no link could be) is made again.
std::error_code WorkFolder::showFiles() const
{
    for (const auto& file : files_) {
        std::error_code error;
        // The source is made absolute, so the link's target does not depend on the folder holding
        // the link.
        const fs::path source = fs::absolute(source_ / file, error);
        const fs::path shown = path_ / file;
        // A source that is not a regular file is skipped, and a link that already points at the
        // source is kept.
        if (!fs::is_regular_file(source, error) || fs::read_symlink(shown, error) == source) continue;
        // create_symlink fails on a name that is taken, so whatever stands there is removed first.
        fs::remove(shown, error);
        fs::create_symlink(source, shown, error);
        if (error) fs::copy_file(source, shown, fs::copy_options::overwrite_existing, error);
        if (error) return error;
    }
    return {};
}

std::error_code WorkFolder::writeKeptFiles() const
{
    for (const auto& [name, bytes] : kept_) {
        if (holds(path_ / name, bytes)) continue;
        try {
            writeFileReplacing(path_ / name, bytes);
        } catch (const FileWriteError& error) {
            // The exception becomes a reason, so ready and makeInPlaces can move on to another
            // place.
            return error.cause();
        }
    }
    return {};
}

void WorkFiles::keep(const std::string& name, std::string bytes) const
{
    // Without a work folder, the file is written straight into the fixed folder and nothing is
    // kept for later.
    if (folder_) folder_->keep(name, std::move(bytes));
    else writeFileReplacing(fixed_ / name, bytes);
}

bool WorkFiles::keepCopy(const fs::path& from, const std::string& name, std::uintmax_t maxBytes) const
{
    auto bytes = readFileBytes(from, maxBytes);
    auto* read = std::get_if<std::string>(&bytes);
    // A read that fails yields no string, so nothing is written and false is returned.
    if (read) keep(name, std::move(*read));
    return read != nullptr;
}

}  // namespace morvo
