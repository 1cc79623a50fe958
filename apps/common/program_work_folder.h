#pragma once

#include "process/work_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// The running program's own work folder, where its reports also find the shipped pictures they
// place: in the system's temporary folder or, where that cannot serve, in the user's runtime or
// cache folder or in the program directory.
class ProgramWorkFolder : public WorkFolder {
public:
    ProgramWorkFolder(const std::string& program, const std::filesystem::path& programDir,
                      const std::vector<std::string>& reportPictures)
        : WorkFolder(program, places(programDir), programDir, reportPictures)
    {
    }

private:
    static std::vector<std::filesystem::path> places(const std::filesystem::path& programDir)
    {
        auto places = userWorkPlaces();
        places.push_back(programDir);
        return places;
    }
};

}  // namespace morvo
