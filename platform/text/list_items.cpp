/*
 * Implements ListItemReader by moving pos_ along the line. number cuts out one field and hands it
 * to parseNumber, and remainder takes whatever is left.
 */
#include "text/list_items.h"

#include "runtime/conversions.h"

namespace morvo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string trimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

void ListItemReader::skipBlanks()
{
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
}

std::optional<double> ListItemReader::number()
{
    skipBlanks();
    // For "1 ,2", the first number stops at the blank and sets the flag. Here the comma after the
    // blanks is then taken as the separator.
    if (separatorPending_ && pos_ < line_.size() && line_[pos_] == ',') {
        ++pos_;
        skipBlanks();
    }
    separatorPending_ = false;
    if (pos_ >= line_.size()) return std::nullopt;
    const std::size_t start = pos_;
    bool point = false;
    for (; pos_ < line_.size(); ++pos_) {
        const char c = line_[pos_];
        if (c == ' ' || c == '\t') break;
        if (c == '.') point = true;
        if (c == ',') {
            // In "1,5" the comma lies between two digits with no point before it, so it stays in
            // the field as a decimal comma. "1,,5" and "1.5,2" are split at that comma instead.
            const bool decimalComma = !point && pos_ > start && isDigit(line_[pos_ - 1]) &&
                                      pos_ + 1 < line_.size() && isDigit(line_[pos_ + 1]);
            if (!decimalComma) break;
            point = true;
        }
    }
    const std::string_view field = line_.substr(start, pos_ - start);
    // A comma right after the field is its separator and is taken now. When the field ends at a
    // blank or at the line end, the next call may still take a comma after blanks.
    if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;
    else separatorPending_ = true;
    return parseNumber(field);
}

std::string ListItemReader::remainder()
{
    skipBlanks();
    std::string rest = trimTrailingBlanks(line_.substr(std::min(pos_, line_.size())));
    pos_ = line_.size();
    return rest;
}

}  // namespace morvo
