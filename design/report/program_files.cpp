#include "report/program_files.h"

#include "common/print_result.h"
#include "report/print_job.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace morvo {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The print utility and its job, result, deferred-lines and log files, by a name in lower case.
// The programs' other files begin with "morvo" (language, settings and help files, the print
// documents, the plate sketches), and their pictures are bitmaps.
bool utilityFile(const std::string& lowerCaseName)
{
    for (const char* name : {kPrintUtilityName, kPrintJobFileName, kPrintResultFileName, "fort.99", "fort.91"})
        if (lowerCase(name) == lowerCaseName) return true;
    return false;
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
           utilityFile(name) || executable(file);
}

}  // namespace morvo
