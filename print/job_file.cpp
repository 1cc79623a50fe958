#include "print/job_file.h"

#include "print/field_readers.h"
#include "print/fixed_columns.h"

#include <sstream>

namespace morvo::print {

namespace {

// Comma form: each field ends at the next comma; a field that is empty or not a number keeps
// its option's default, except j_p, which becomes 0.
JobOptions commaForm(std::string line)
{
    line += ", , ,";
    JobOptions options;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos && fields.size() < 7;
         comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    const auto whole = [&](std::size_t i, long& option) {
        if (i < fields.size()) option = readFreeWhole(fields[i]).value_or(option);
    };
    const auto decimal = [&](std::size_t i, double& option) {
        if (i < fields.size()) option = readFreeNumber(fields[i]).value_or(option);
    };
    whole(0, options.kod);
    decimal(1, options.mar_h);
    decimal(2, options.mar_hr);
    decimal(3, options.mar_v);
    whole(4, options.nr_s);
    whole(5, options.j_c);
    if (fields.size() > 6) options.j_p = readFreeWhole(fields[6]).value_or(0);
    return options;
}

// Blank form: kod first; then all seven options from the line with "-1 -2 -3" written over
// columns 78-85, so that a short line reads defaults of its own for the missing numbers.
std::optional<JobOptions> blankForm(std::string line)
{
    JobOptions options;
    const auto kod = readFreeWhole(line);
    if (!kod) return std::nullopt;
    options.kod = *kod;

    line.replace(77, 3, "-1 -2 -3");
    std::istringstream tokens(line);
    std::vector<std::string> words;
    for (std::string word; tokens >> word && words.size() < 7;) words.push_back(word);
    if (words.size() < 7) return options;
    const auto kodAgain = readFreeWhole(words[0]);
    const auto mar_h = readFreeNumber(words[1]);
    const auto mar_hr = readFreeNumber(words[2]);
    const auto mar_v = readFreeNumber(words[3]);
    const auto nr_s = readFreeWhole(words[4]);
    const auto j_c = readFreeWhole(words[5]);
    const auto j_p = readFreeWhole(words[6]);
    if (!kodAgain || !mar_h || !mar_hr || !mar_v || !nr_s || !j_c || !j_p) return options;
    return JobOptions{*kodAgain, *mar_h, *mar_hr, *mar_v, *nr_s < 0 ? 1 : *nr_s, *j_c, *j_p};
}

}  // namespace

std::optional<JobOptions> readOptionsLine(std::string_view line)
{
    const std::string columns = padded(line, kOptionsLineColumns);
    if (columns.find(',') != std::string::npos) return commaForm(columns);
    return blankForm(columns);
}

std::variant<Job, long> readJob(const std::vector<std::string>& lines)
{
    if (lines.size() < 2) return kJobUnreadable;
    Job job;
    const auto options = readOptionsLine(lines[0]);
    if (!options) return kJobUnreadable;
    job.options = *options;
    job.mainFile = withoutTrailingBlanks(lines[1]);
    if (job.mainFile.empty()) return kNoMainFile;
    if (lines.size() > 2 && !withoutTrailingBlanks(lines[2]).empty()) job.headerFile = withoutTrailingBlanks(lines[2]);
    return job;
}

}  // namespace morvo::print
