#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace morvo {

// The folders of the user's own where a program may keep its work folder, in the order they are
// tried: the system's temporary folder ($TMPDIR, else /tmp), then those of the user's runtime
// folder ($XDG_RUNTIME_DIR) and cache folder ($XDG_CACHE_HOME, else ~/.cache) that are set; a
// cache folder that is missing is made.
std::vector<std::filesystem::path> userWorkPlaces();

// The folder exists, or is made here, as a folder of the user's own closed to others (no link);
// otherwise the reason.
std::error_code makePrivateFolder(const std::filesystem::path& folder);

// The folder of one running program for the files of its print jobs and the pictures of its
// reports, so that programs started from one folder keep their files apart: a new folder
// "<program>-<process id>-<six letters or digits>" of the user's own, closed to others, removed
// with everything in it when the program ends. Its path goes into code page 1250 text files, so
// a place whose path that code page cannot carry exactly is passed over.
class WorkFolder {
public:
    struct Refusal {
        std::filesystem::path place;
        // std::errc::illegal_byte_sequence for a path that code page 1250 cannot carry.
        std::error_code reason;
    };

    // The folder in the first of the places where one can be made; the files of source stand in
    // it as links to them (or, where no link can be made, as copies), a missing one left out.
    // First the work folders that ended runs of the program left in the places are removed. When
    // no place takes one, the folder is to be in the first place whose path can be carried.
    WorkFolder(const std::string& program, const std::vector<std::filesystem::path>& places,
               std::filesystem::path source, std::vector<std::string> files);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The places passed over before the folder was made (all of them when none took it).
    const std::vector<Refusal>& refusals() const { return refusals_; }
    bool made() const { return made_; }

    // Makes the folder again, with its files, when it is gone (a cleaner of the temporary folder
    // removed it) or was never made; the reason when it cannot be.
    std::error_code makeAgain();

private:
    // A new folder whose name is the given one followed by random letters and digits.
    std::error_code makeNew(const std::filesystem::path& name);
    void showFiles() const;

    std::filesystem::path path_;
    std::filesystem::path source_;
    std::vector<std::string> files_;
    std::vector<Refusal> refusals_;
    bool made_ = false;
};

}  // namespace morvo
