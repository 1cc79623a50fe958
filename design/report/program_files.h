#pragma once

#include <filesystem>

namespace morvo {

// Whether the file is one of the programs' own beside them in programDir, which an export must
// not replace: a program, a language, settings or help file, a picture (shipped or saved for
// the reports), or a file of the print jobs. A file in any other folder is not.
bool isProgramFile(const std::filesystem::path& file, const std::filesystem::path& programDir);

}  // namespace morvo
