#pragma once

#include "device/text_run.h"
#include "support/recording_utility.h"
#include "text/utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace morvo::test {

// The report on recorded pages, as a reader of the paper sees it.

// A text with its runs of blanks as one blank, without blanks at the ends.
inline std::string collapsedText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Where a block of the report stands: its page, the top of its first line and the baseline of
// its last, in pixels.
struct PlacedBlock {
    std::size_t page = 0;
    int top = 0, bottom = 0;
};

struct BlockPlacement {
    std::vector<PlacedBlock> blocks;
    std::vector<std::string> faults;  // lines not found, blocks over two pages
};

// Looks up every line of every block in the order of the report, each from where the line
// before it was found, so that a line repeated in an earlier block cannot stand in for it. A
// line is one drawn text, or the consecutive texts a line cut before a picture was drawn in;
// blank lines are not looked up.
inline BlockPlacement placeBlocks(const std::vector<RecordedPage>& pages,
                                  const std::vector<std::vector<std::string>>& blocks)
{
    // The number of texts from at on that show the line, 0 when they do not.
    const auto shows = [](const std::vector<RecordedPage::Text>& texts, std::size_t at, const std::string& line) {
        std::string drawn;
        for (std::size_t n = 1; at + n <= texts.size(); ++n) {
            drawn = collapsedText(drawn + " " + texts[at + n - 1].text);
            if (drawn == line) return n;
            if (!line.starts_with(drawn + " ")) return std::size_t{0};
        }
        return std::size_t{0};
    };
    BlockPlacement placement;
    std::size_t page = 0, next = 0;
    for (const auto& block : blocks) {
        std::optional<PlacedBlock> placed;
        for (const auto& text : block) {
            const std::string line = collapsedText(text);
            if (line.empty()) continue;
            std::size_t p = page, at = next, n = 0;
            for (; p < pages.size(); ++p, at = 0) {
                while (at < pages[p].texts.size() && (n = shows(pages[p].texts, at, line)) == 0) ++at;
                if (n > 0) break;
            }
            if (p == pages.size()) {
                placement.faults.push_back("not found from page " + std::to_string(page + 1) + " on: " + line);
                continue;
            }
            page = p;
            next = at + n;
            const auto& texts = pages[p].texts;
            if (!placed) placed = PlacedBlock{p, texts[at].top, texts[at + n - 1].baseline};
            if (p != placed->page)
                placement.faults.push_back("\"" + line + "\" on page " + std::to_string(p + 1) + ", its block on page " +
                                           std::to_string(placed->page + 1));
            placed->bottom = std::max(placed->bottom, texts[at + n - 1].baseline);
        }
        placement.blocks.push_back(placed.value_or(PlacedBlock{}));
    }
    return placement;
}

// How far below the header frame the body of each page after the first starts: its highest
// text or picture below the frame, in pixels.
inline std::vector<int> bodyGapsBelowTheFrame(const std::vector<RecordedPage>& pages)
{
    std::vector<int> gaps;
    for (std::size_t p = 1; p < pages.size(); ++p) {
        const RecordedPage& page = pages[p];
        std::optional<int> top;
        for (const auto& text : page.texts)
            if (text.top > page.frameBottom && collapsedText(text.text) != "") top = std::min(top.value_or(text.top), text.top);
        for (const auto& picture : page.pictures)
            if (picture.top > page.frameBottom) top = std::min(top.value_or(picture.top), picture.top);
        gaps.push_back(top.value_or(page.frameBottom) - page.frameBottom);
    }
    return gaps;
}

// A word drawn on a page, its left and right ends in pixels, as the measurer lays it out.
struct DrawnWord {
    std::string text;
    int left, right, baseline;
};

inline std::vector<DrawnWord> drawnWords(const RecordedPage& page, const device::TextMeasurer& measurer)
{
    std::vector<DrawnWord> words;
    for (const auto& text : page.texts) {
        const device::TextRun run = device::measureText(measurer, text.font, text.text);
        int x = text.align == device::TextAlign::Right    ? text.x - run.width
                : text.align == device::TextAlign::Centre ? text.x - run.width / 2
                                                          : text.x;
        std::u16string word;
        int start = x;
        const auto endWord = [&] {
            if (!word.empty()) words.push_back({toUtf8(word), start, x, text.baseline});
            word.clear();
        };
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            if (run.text[i] == u' ') endWord();
            else if (word.empty()) start = x;
            if (run.text[i] != u' ') word += run.text[i];
            x += run.advances[i];
        }
        endWord();
    }
    return words;
}

// The load table of a page: the headings' words, and for each column the cells under them, a
// number with its unit, from the rows whose words begin with the row label.
struct LoadTableColumns {
    std::vector<DrawnWord> headings;
    std::vector<std::vector<DrawnWord>> cells;
};

inline std::optional<LoadTableColumns> loadTableColumns(const std::vector<DrawnWord>& words,
                                                        const std::vector<std::string>& headings,
                                                        const std::string& rowLabel)
{
    std::vector<int> baselines;
    for (const auto& word : words) baselines.push_back(word.baseline);
    std::sort(baselines.begin(), baselines.end());
    baselines.erase(std::unique(baselines.begin(), baselines.end()), baselines.end());
    const std::string wantedLabel = collapsedText(rowLabel);
    const std::size_t labelWords = static_cast<std::size_t>(std::count(wantedLabel.begin(), wantedLabel.end(), ' ')) + 1;
    LoadTableColumns table;
    table.cells.resize(headings.size());
    for (int baseline : baselines) {
        std::vector<DrawnWord> row;
        for (const auto& word : words)
            if (word.baseline == baseline) row.push_back(word);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
        std::vector<std::string> texts;
        for (const auto& word : row) texts.push_back(word.text);
        if (texts == headings) table.headings = row;
        std::string label;
        for (std::size_t i = 0; i < labelWords && i < row.size(); ++i) label += (i ? " " : "") + row[i].text;
        if (label != wantedLabel || row.size() <= labelWords) continue;
        std::size_t column = 0;
        std::optional<DrawnWord> cell;
        for (std::size_t i = labelWords + 1; i < row.size(); ++i) {  // past the case number
            if (!cell) cell = row[i];
            cell->right = row[i].right;
            if (row[i].text == "kN" || row[i].text == "kNm") {
                if (column < table.cells.size()) table.cells[column].push_back(*cell);
                ++column;
                cell.reset();
            }
        }
    }
    if (table.headings.empty()) return std::nullopt;
    return table;
}

// What keeps the table from its columns, on a page of the given pixels to the millimetre: a
// column without rows cells, values that end more than a millimetre apart, a heading more than
// 2 mm off its column.
inline std::vector<std::string> columnFaults(const LoadTableColumns& table, std::size_t rows, double pixelsPerMm)
{
    std::vector<std::string> faults;
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        const DrawnWord& heading = table.headings[c];
        const auto& cells = table.cells.at(c);
        if (cells.size() != rows) {
            faults.push_back(heading.text + ": " + std::to_string(cells.size()) + " values");
            continue;
        }
        int left = cells[0].left, shortest = cells[0].right, longest = cells[0].right;
        for (const auto& cell : cells) {
            left = std::min(left, cell.left);
            shortest = std::min(shortest, cell.right);
            longest = std::max(longest, cell.right);
        }
        if (longest - shortest > pixelsPerMm) faults.push_back(heading.text + ": values end apart");
        if (heading.left < left - 2 * pixelsPerMm || heading.right > longest + 2 * pixelsPerMm)
            faults.push_back(heading.text + ": heading off its column");
    }
    return faults;
}

}  // namespace morvo::test
