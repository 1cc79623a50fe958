#include "report/program_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace morvo {

namespace {

// Names of the programs' files in lower case: the programs and their files begin with "morvo"
// (language, settings and help files, the print documents, the plate sketches); the pictures
// are bitmaps; the print utility and its job, result, deferred-lines and log files.
constexpr std::array<const char*, 5> kUtilityFiles = {"q17_drk", "w_kk.txt", "w_x.txt", "fort.99", "fort.91"};

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool executable(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
}

}  // namespace

bool isProgramFile(const std::filesystem::path& file, const std::filesystem::path& programDir)
{
    std::error_code error;
    const auto folder = std::filesystem::absolute(file, error).parent_path();
    if (error || !std::filesystem::equivalent(folder, programDir, error) || error) return false;
    const std::string name = lowerCase(file.filename().string());
    const std::string extension = lowerCase(file.extension().string());
    return name.starts_with("morvo") || extension == ".bmp" || extension == ".wyd" ||
           std::find(kUtilityFiles.begin(), kUtilityFiles.end(), name) != kUtilityFiles.end() || executable(file);
}

}  // namespace morvo
