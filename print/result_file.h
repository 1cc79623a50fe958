#pragma once

#include "print/job_files.h"

#include <filesystem>
#include <string>

namespace morvo::print {

// wynik and nr_nast, each right-aligned in 12 columns.
std::string resultLine(long wynik, long nr_nast);

// Creates or replaces the result file; false when it cannot be written.
bool writeResultFile(const std::filesystem::path& file, long wynik, long nr_nast);

}  // namespace morvo::print
