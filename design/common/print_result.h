#pragma once

#include "print/job_files.h"
#include "runtime/basic_types.h"

#include <filesystem>
#include <optional>

namespace morvo {

// The outcome the print utility leaves in the program's directory: the result code (above 0
// done, 0 cancelled, below 0 failed) and the page number for the next job.
struct PrintResult {
    Single wynik = 0;
    Integer nr_nast = 0;
};

// Result codes of failures: no printer is configured; the output did not take the document
// whole (the printer refused it, a picture of it could not be opened) and the metafile could not
// be created, both of which the utility tells the user itself.
inline constexpr Single kNoPrinterConfigured = -6;
inline constexpr Single kPrinterRefused = -1;
inline constexpr Single kMetafileNotCreated = -7;
inline bool utilityToldTheUser(Single wynik) { return wynik == kPrinterRefused || wynik == kMetafileNotCreated; }

// Nothing when the file is missing or does not hold the two numbers.
std::optional<PrintResult> readPrintResult(const std::filesystem::path& programDir);

// The next job's first page, when the last job succeeded.
std::optional<Integer> nextPageAfterPrint(const std::filesystem::path& programDir);

}  // namespace morvo
