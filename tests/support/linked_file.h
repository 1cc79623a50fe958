#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace morvo::test {

// A file the user keeps in a folder of its own, readable by the group (mode 0640), and a link
// to it under the name a program saves to.
class LinkedFile {
public:
    explicit LinkedFile(const std::filesystem::path& link)
        : link_(link), target_(link.parent_path() / (link.filename().string() + ".d") / link.filename())
    {
        std::filesystem::create_directory(target_.parent_path());
        writeBytes(target_, "before");
        EXPECT_EQ(::chmod(target_.c_str(), 0640), 0);
        std::filesystem::create_symlink(target_.lexically_relative(link.parent_path()), link);
    }

    // What the save left in the file the link points to. The link stays, the file keeps its mode,
    // and no temporary is left beside it.
    std::string saved() const
    {
        namespace fs = std::filesystem;
        EXPECT_TRUE(fs::is_symlink(link_)) << link_;
        EXPECT_EQ(fs::status(target_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(std::distance(fs::directory_iterator(target_.parent_path()), {}), 1);
        return readBytes(target_);
    }

private:
    std::filesystem::path link_;
    std::filesystem::path target_;
};

}  // namespace morvo::test
