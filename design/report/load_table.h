#pragma once

#include "common/morvok.h"

#include <string>
#include <vector>

namespace morvo {

// The load table of a report by its cells: the column headings and, per load case, its label
// and one value with its unit under each heading, the texts of the report's load lines.
struct LoadTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

// A load value as the load lines write it, "### ##0.00" and the unit, without leading blanks.
std::string loadValue(Single value, const std::string& unit);

// The label of case n's row: Teksty(15) and the number.
std::string loadRowLabel(const std::string& Teksty15, int n);

// The table as lines of fixed-width columns: the labels to the left, each heading at the right
// end of its column, over its values, which end there too.
std::vector<std::string> loadTableLines(const LoadTable& table);

// The main program's table: N, M1, M2, Vx and Vy of every load case.
LoadTable loadTable(const MorvoK& k);

}  // namespace morvo
