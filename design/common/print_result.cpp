/*
 * Reads the print utility's result file from the program directory and turns its first two numbers
 * into a PrintResult.
 */
#include "common/print_result.h"

#include "runtime/conversions.h"
#include "text/list_items.h"
#include "text/text_file.h"

#include <limits>
#include <string>

namespace morvo {

std::optional<PrintResult> readPrintResult(const std::filesystem::path& programDir)
{
    const auto lines = readTextLines(programDir / kPrintResultFileName);
    if (!lines) return std::nullopt;
    std::string fields;
    // Lines are joined with spaces, so the two numbers may stand on one line or on two.
    for (const auto& line : *lines) fields += line + " ";
    ListItemReader items(fields);
    const auto wynik = items.number();
    const auto nextPage = items.number();
    if (!wynik || !nextPage) return std::nullopt;
    // A page number outside Integer's range makes the whole result unreadable instead of being cut
    // down.
    if (*nextPage < std::numeric_limits<Integer>::min() || *nextPage > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return PrintResult{static_cast<Single>(*wynik), toInteger(*nextPage)};
}

std::optional<Integer> nextPageAfterPrint(const std::filesystem::path& programDir)
{
    const auto result = readPrintResult(programDir);
    if (!result || result->wynik <= 0 || result->nr_nast < 1) return std::nullopt;
    return result->nr_nast;
}

}  // namespace morvo
