#include "process/work_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace morvo {

namespace fs = std::filesystem;

WorkFolder::WorkFolder(const std::string& program)
{
    std::string pattern = (fs::temp_directory_path() / (program + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a work folder", pattern, std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

WorkFolder::~WorkFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WorkFolder::showFiles(const fs::path& from, const std::vector<std::string>& files) const
{
    for (const auto& file : files) {
        std::error_code error;
        if (!fs::is_regular_file(from / file, error)) continue;
        fs::create_symlink(fs::absolute(from / file), path_ / file, error);
        if (error) fs::copy_file(from / file, path_ / file, fs::copy_options::overwrite_existing, error);
    }
}

}  // namespace morvo
