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
#include <sys/stat.h>
#include <unistd.h>

namespace morvo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSuffixLength = 6;

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A path that code page 1250 text keeps as it is, on one line.
bool carried(const fs::path& path)
{
    const std::string text = path.string();
    return text.find_first_of("\r\n") == std::string::npos && cp1250ToUtf8(utf8ToCp1250(text)) == text;
}

std::string randomSuffix()
{
    static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) suffix += kCharacters[pick(random)];
    return suffix;
}

constexpr std::size_t kLongestHostName = 64;

std::string prefix(const std::string& program) { return program + "-"; }

struct FolderOwner {
    std::string host;
    pid_t pid = 0;
};

// The run whose work folder the name is: "<program>-<host>-<process id>-<suffix>".
std::optional<FolderOwner> folderOwner(const std::string& name, const std::string& program)
{
    if (!name.starts_with(prefix(program))) return std::nullopt;
    const std::string rest = name.substr(prefix(program).size());
    const std::size_t suffixDash = rest.rfind('-');
    if (suffixDash == std::string::npos || suffixDash == 0 || rest.size() - suffixDash - 1 != kSuffixLength)
        return std::nullopt;
    const std::size_t pidDash = rest.rfind('-', suffixDash - 1);
    if (pidDash == std::string::npos || pidDash == 0) return std::nullopt;
    FolderOwner owner{rest.substr(0, pidDash)};
    const char* digits = rest.data() + pidDash + 1;
    const char* end = rest.data() + suffixDash;
    const auto [last, error] = std::from_chars(digits, end, owner.pid);
    if (digits == end || error != std::errc() || last != end || owner.pid <= 0) return std::nullopt;
    return owner;
}

bool isOwnFolder(const fs::path& folder)
{
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

// Removes from the place the work folders that ended runs of the program on this host left
// there; a process number tells nothing of a run on another host sharing the place.
void removeEndedRuns(const fs::path& place, const std::string& program)
{
    const std::string host = hostNameInFolderNames();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place, error)) {
        const auto owner = folderOwner(entry.path().filename().string(), program);
        if (owner && owner->host == host && owner->pid != ::getpid() &&
            !processRunning(owner->pid) && isOwnFolder(entry.path()))
            fs::remove_all(entry.path(), error);
    }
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

std::error_code makePrivateFolder(const fs::path& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return lastError();
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return std::make_error_code(std::errc::file_exists);
    return {};
}

std::string hostNameInFolderNames()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
    std::string host(name, std::min(std::strlen(name), kLongestHostName));
    for (char& c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    return host;
}

WorkFolder::WorkFolder(const std::string& program, const std::vector<fs::path>& places, fs::path source,
                       std::vector<std::string> files)
    : name_(prefix(program) + hostNameInFolderNames() + "-" + std::to_string(::getpid()) + "-"),
      source_(std::move(source)),
      files_(std::move(files))
{
    for (const auto& place : places) {
        std::error_code error;
        places_.push_back(fs::absolute(place, error));
        removeEndedRuns(places_.back(), program);
    }
    makeInPlaces();
}

WorkFolder::~WorkFolder() { removeMade(); }

std::error_code WorkFolder::ready()
{
    if (whole()) return {};
    removeMade();
    if (const auto failed = makeInPlaces()) return failed;
    if (const auto failed = writeKeptFiles()) {
        removeMade();
        return failed;
    }
    return {};
}

void WorkFolder::keep(const std::string& name, std::string bytes)
{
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
        if (intended.empty()) intended = place / (name_ + randomSuffix());
        const std::error_code refused = makeNew(place / name_);
        if (!refused) return {};
        refusals_.push_back({place, refused});
    }
    if (refusals_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    path_ = intended.empty() ? refusals_.front().place / (name_ + randomSuffix()) : intended;
    for (const auto& refusal : refusals_)
        if (refusal.place == path_.parent_path()) return refusal.reason;
    return refusals_.front().reason;
}

std::error_code WorkFolder::makeNew(const fs::path& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = name.string() + randomSuffix();
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            struct stat status {};
            if (::chmod(candidate.c_str(), 0700) != 0 || ::lstat(candidate.c_str(), &status) != 0) return lastError();
            path_ = candidate;
            device_ = status.st_dev;
            inode_ = status.st_ino;
            made_ = true;
            showFiles();
            return {};
        }
        if (errno != EEXIST) return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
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

bool WorkFolder::whole() const { return madeFolderMode() == 0700; }

// The folder made here goes with everything in it; whatever else stands at its path is left.
void WorkFolder::removeMade()
{
    std::error_code ignored;
    if (madeFolderMode()) fs::remove_all(path_, ignored);
    made_ = false;
}

std::error_code WorkFolder::writeKeptFiles() const
{
    for (const auto& [name, bytes] : kept_) {
        try {
            writeFileReplacing(path_ / name, bytes);
        } catch (const FileWriteError& error) {
            return error.cause();
        }
    }
    return {};
}

void WorkFolder::showFiles() const
{
    for (const auto& file : files_) {
        std::error_code error;
        if (!fs::is_regular_file(source_ / file, error) || fs::exists(fs::symlink_status(path_ / file, error)))
            continue;
        fs::create_symlink(fs::absolute(source_ / file), path_ / file, error);
        if (error) fs::copy_file(source_ / file, path_ / file, fs::copy_options::overwrite_existing, error);
    }
}

void WorkFiles::keep(const std::string& name, std::string bytes) const
{
    if (folder_) folder_->keep(name, std::move(bytes));
    else writeFileReplacing(fixed_ / name, bytes);
}

bool WorkFiles::keepCopy(const fs::path& from, const std::string& name, std::uintmax_t maxBytes) const
{
    auto bytes = readFileBytes(from, maxBytes);
    auto* read = std::get_if<std::string>(&bytes);
    if (read) keep(name, std::move(*read));
    return read != nullptr;
}

}  // namespace morvo
