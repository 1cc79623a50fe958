#include "process/work_folder.h"

#include "process/process.h"
#include "text/cp1250.h"

#include <cerrno>
#include <charconv>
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

std::string prefix(const std::string& program) { return program + "-"; }

// The process whose work folder the name is: "<program>-<process id>-<suffix>".
std::optional<pid_t> folderOwner(const std::string& name, const std::string& program)
{
    if (!name.starts_with(prefix(program))) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(prefix(program).size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    const std::string_view suffix(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
    if (error != std::errc() || pid <= 0 || suffix.size() != kSuffixLength + 1 || suffix.front() != '-')
        return std::nullopt;
    return pid;
}

bool isOwnFolder(const fs::path& folder)
{
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

// Removes from the place the work folders that ended runs of the program left there.
void removeEndedRuns(const fs::path& place, const std::string& program)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place, error)) {
        const auto owner = folderOwner(entry.path().filename().string(), program);
        if (owner && *owner != ::getpid() && !processRunning(*owner) && isOwnFolder(entry.path()))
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

WorkFolder::WorkFolder(const std::string& program, const std::vector<fs::path>& places, fs::path source,
                       std::vector<std::string> files)
    : source_(std::move(source)), files_(std::move(files))
{
    const std::string name = prefix(program) + std::to_string(::getpid()) + "-";
    std::vector<fs::path> absolute;
    for (const auto& place : places) {
        std::error_code error;
        absolute.push_back(fs::absolute(place, error));
        removeEndedRuns(absolute.back(), program);
    }
    fs::path intended;
    for (const auto& place : absolute) {
        if (!carried(place)) {
            refusals_.push_back({place, std::make_error_code(std::errc::illegal_byte_sequence)});
            continue;
        }
        if (intended.empty()) intended = place / (name + randomSuffix());
        const std::error_code refused = makeNew(place / name);
        if (!refused) return;
        refusals_.push_back({place, refused});
    }
    path_ = intended.empty() && !refusals_.empty() ? refusals_.front().place / (name + randomSuffix()) : intended;
}

WorkFolder::~WorkFolder()
{
    std::error_code ignored;
    if (made_ && isOwnFolder(path_)) fs::remove_all(path_, ignored);
}

std::error_code WorkFolder::makeAgain()
{
    if (const auto failed = makePrivateFolder(path_)) return failed;
    made_ = true;
    showFiles();
    return {};
}

std::error_code WorkFolder::makeNew(const fs::path& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = name.string() + randomSuffix();
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            path_ = candidate;
            made_ = true;
            showFiles();
            return {};
        }
        if (errno != EEXIST) return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

// A file that stands in the folder already is left as it is.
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

}  // namespace morvo
