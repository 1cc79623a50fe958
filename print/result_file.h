#pragma once

#include <filesystem>
#include <string>

namespace morvo::print {

inline constexpr const char* kResultFileName = "W_X.txt";

// wynik and nr_nast, each right-aligned in 12 columns.
std::string resultLine(long wynik, long nr_nast);

// Creates or replaces the result file; false when it cannot be written.
bool writeResultFile(const std::filesystem::path& file, long wynik, long nr_nast);

}  // namespace morvo::print
