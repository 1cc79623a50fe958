#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvo::print {

// The options of a print job, with their defaults.
struct JobOptions {
    long kod = 1;         // output mode: 2 metafile, 3 clipboard, other printer; below 1 no dialog
    double mar_h = 1.0;   // left margin, inches
    double mar_hr = 0.5;  // right margin, inches
    double mar_v = 1.0;   // top and bottom margin, inches
    long nr_s = 1;        // number of the first page
    long j_c = -2;        // above 80: characters per line, one font size for all texts
    long j_p = -3;        // 1 or more: landscape
    friend bool operator==(const JobOptions&, const JobOptions&) = default;
};

inline constexpr std::size_t kOptionsLineColumns = 80;

// Reads the options line in its comma form (it holds a comma) or its blank form. Nothing when a
// blank-form line does not start with a readable kod.
std::optional<JobOptions> readOptionsLine(std::string_view line);

struct Job {
    JobOptions options;
    std::string mainFile;
    std::optional<std::string> headerFile;
};

// Result codes of a job that cannot be rendered.
inline constexpr long kNoJobFile = -11;
inline constexpr long kJobUnreadable = -12;
inline constexpr long kNoMainFile = -13;
// The job stopped on an unexpected failure while it was read or rendered (memory, a write).
inline constexpr long kJobFailed = -14;

// A job file holds three lines: the options and two paths.
inline constexpr std::uintmax_t kMaxJobFileBytes = 64u << 10;

// The job from the lines of a job file: the options, the main command file's path and the
// page-header file's path, each path whole, without trailing blanks. A blank page-header line
// means no page header. On failure the result code: kJobUnreadable for a missing line 1 or 2
// or unreadable options, kNoMainFile for a blank line 2.
std::variant<Job, long> readJob(const std::vector<std::string>& lines);

}  // namespace morvo::print
