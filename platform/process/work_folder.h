#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/types.h>

namespace morvo {

// The folders of the user's own where a program may keep its work folder, in the order they are
// tried: the system's temporary folder ($TMPDIR, else /tmp), then those of the user's runtime
// folder ($XDG_RUNTIME_DIR) and cache folder ($XDG_CACHE_HOME, else ~/.cache) that are set; a
// cache folder that is missing is made.
std::vector<std::filesystem::path> userWorkPlaces();

// This machine's name as work folder names carry it: letters, digits, ".", "-" and "_" only.
std::string hostNameInFolderNames();

// Removes from the place the work folders "<program>-<host>-<process id>-<suffix>" of the user's
// own that ended runs of the program on the host left there; a process number tells nothing of
// a run on another host sharing the place.
void removeEndedRuns(const std::filesystem::path& place, const std::string& program, const std::string& host);

// The folder of one running program for the files of its print jobs and the pictures of its
// reports, so that programs started from one folder keep their files apart: a new folder
// "<program>-<host>-<process id>-<six letters or digits>" of the user's own, closed to others,
// removed with everything in it when the program ends. Its path goes into code page 1250 text
// files, so a place whose path that code page cannot carry exactly is passed over. While it
// stands the program holds a shared lock (flock) on it, which age-based cleaners of temporary
// folders (systemd-tmpfiles) take as a folder in use, and leave it and everything in it.
class WorkFolder {
public:
    struct Refusal {
        std::filesystem::path place;
        // std::errc::illegal_byte_sequence for a path that code page 1250 cannot carry.
        std::error_code reason;
    };

    // The folder in the first of the places where one can be made with its files: the files of
    // source stand in it as links to them (or, where no link can be made, as copies), a missing
    // one left out. First the work folders that ended runs of the program on this host left in
    // the places are removed. When no place takes one, the folder is to be in the first place
    // whose path can be carried.
    WorkFolder(const std::string& program, const std::vector<std::filesystem::path>& places,
               std::filesystem::path source, std::vector<std::string> files);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // Where the folder is now; a folder made again may be elsewhere, so it is asked at each use.
    const std::filesystem::path& path() const { return path_; }
    // The places passed over when the folder was last made (all of them when none took it).
    const std::vector<Refusal>& refusals() const { return refusals_; }
    bool made() const { return made_; }

    // The folder is the one made here, a folder of the user's own closed to others, and holds
    // the source's files and every file kept as they were last written; a file that is missing
    // or is no longer that (a cleaner removed it) is written again. When the folder is not the
    // one made here (a cleaner removed it, something else stands at its path, it was never
    // made) or its files cannot be written again, a new one is made as at start, in the first
    // place that takes it with its files; the reason when none does.
    std::error_code ready();

    // Writes the file into the folder (never through a link standing there) and keeps its bytes,
    // so that a folder made again holds it too. Throws FileWriteError.
    void keep(const std::string& name, std::string bytes);

private:
    // The folder in the first place that takes one with its files; the reason of the place it
    // was to be in when none does.
    std::error_code makeInPlaces();
    // A new folder, locked, whose name is the given one followed by random letters and digits.
    std::error_code makeNew(const std::filesystem::path& name);
    std::error_code take(const std::filesystem::path& folder);
    std::optional<mode_t> madeFolderMode() const;
    bool whole() const;
    void removeMade();
    // Writes again the files that are not as they should be; the reason when one cannot be.
    std::error_code restoreFiles() const;
    std::error_code showFiles() const;
    std::error_code writeKeptFiles() const;

    std::string name_;
    std::vector<std::filesystem::path> places_;
    std::filesystem::path path_;
    std::filesystem::path source_;
    std::vector<std::string> files_;
    std::map<std::string, std::string> kept_;
    std::vector<Refusal> refusals_;
    bool made_ = false;
    int lock_ = -1;  // the folder made here, opened and locked
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// Where a form writes the work files of its reports, asked at each use: the program's work
// folder, or a fixed folder where there is none.
class WorkFiles {
public:
    WorkFiles(WorkFolder& folder) : folder_(&folder) {}
    WorkFiles(std::filesystem::path fixed = {}) : fixed_(std::move(fixed)) {}

    bool empty() const { return !folder_ && fixed_.empty(); }
    std::filesystem::path dir() const { return folder_ ? folder_->path() : fixed_; }
    // WorkFolder::ready; a fixed folder is taken as it is.
    std::error_code ready() const { return folder_ ? folder_->ready() : std::error_code(); }
    // WorkFolder::keep; into a fixed folder the file is only written. Throws FileWriteError.
    void keep(const std::string& name, std::string bytes) const;
    // Keeps a copy of the file of at most maxBytes bytes; false, and nothing written, when it
    // cannot be read. Throws FileWriteError.
    bool keepCopy(const std::filesystem::path& from, const std::string& name, std::uintmax_t maxBytes) const;

private:
    WorkFolder* folder_ = nullptr;
    std::filesystem::path fixed_;
};

}  // namespace morvo
