#pragma once

#include "process/work_folder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace morvo {

// The running program's own work folder, where its reports also find the shipped pictures they
// place; the program directory when none can be made.
class ProgramWorkFolder {
public:
    ProgramWorkFolder(const std::string& program, const std::filesystem::path& programDir,
                      const std::vector<std::string>& reportPictures)
        : path_(programDir)
    {
        try {
            folder_ = std::make_unique<WorkFolder>(program);
            folder_->showFiles(programDir, reportPictures);
            path_ = folder_->path();
        } catch (const std::filesystem::filesystem_error&) {
        }
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::unique_ptr<WorkFolder> folder_;
    std::filesystem::path path_;
};

}  // namespace morvo
