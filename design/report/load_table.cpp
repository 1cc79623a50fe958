/*
 * Turns the load cases into a table of text cells and lays those cells out as fixed-width lines.
 * Widths are measured in characters rather than bytes, so multi-byte UTF-8 letters do not shift
 * the columns.
 */
#include "report/load_table.h"

#include "format/number_format.h"

#include <algorithm>

namespace morvo {

namespace {

constexpr std::size_t kColumnGap = 5;

std::size_t characters(const std::string& utf8)
{
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one count per
    // code point.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width, bool right)
{
    // Text wider than the column gets no blanks instead of an underflowed count.
    const std::string blanks(width - std::min(width, characters(text)), ' ');
    return right ? blanks + text : text + blanks;
}

}  // namespace

std::string loadValue(Single value, const std::string& unit)
{
    const std::string text = formatNumber(value, "### ##0.00 " + unit);
    // An all-blank result gives npos, which the min turns into an empty string.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string loadRowLabel(const std::string& Teksty15, int n) { return Teksty15 + std::to_string(n); }

std::vector<std::string> loadTableLines(const LoadTable& table)
{
    // widths[0] is the label column and widths[c + 1] is the column of heading c. A row's cell c,
    // counting the label first, is therefore measured into widths[c]. Cells past the last heading
    // are ignored.
    std::vector<std::size_t> widths(table.headings.size() + 1, 0);
    for (std::size_t c = 0; c < table.headings.size(); ++c) widths[c + 1] = characters(table.headings[c]);
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], characters(row[c]));
    const auto line = [&](const std::string& label, const std::vector<std::string>& cells) {
        std::string out = padded(label, widths[0], false);
        for (std::size_t c = 0; c < cells.size() && c + 1 < widths.size(); ++c)
            out += std::string(kColumnGap, ' ') + padded(cells[c], widths[c + 1], true);
        return out;
    };
    std::vector<std::string> lines = {line("", table.headings)};
    for (const auto& row : table.rows)
        lines.push_back(row.empty() ? std::string() : line(row[0], {row.begin() + 1, row.end()}));
    return lines;
}

LoadTable loadTable(const MorvoK& k)
{
    LoadTable table{{"N", "M1", "M2", "Vx", "Vy"}, {}};
    for (int n = 1; n <= k.Liczba_przyp; ++n)
        table.rows.push_back({loadRowLabel(k.Teksty[15], n), loadValue(k.Obc_N[n], "kN"), loadValue(k.Obc_M1[n], "kNm"),
                              loadValue(k.Obc_M2[n], "kNm"), loadValue(k.Obc_Vx[n], "kN"), loadValue(k.Obc_Vy[n], "kN")});
    return table;
}

}  // namespace morvo
