#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// The folder of one running program for the files of its print jobs and the pictures of its
// reports, so that programs started from one folder keep their files apart: a new folder of
// the user's own under the system's temporary folder, removed with everything in it when the
// program ends.
class WorkFolder {
public:
    // A folder named after the program; throws std::filesystem::filesystem_error when none can
    // be made.
    explicit WorkFolder(const std::string& program);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The files of another folder are made to stand in this one too, as links to them (or, where
    // no link can be made, as copies); a file that is missing is left out.
    void showFiles(const std::filesystem::path& from, const std::vector<std::string>& files) const;

private:
    std::filesystem::path path_;
};

}  // namespace morvo
