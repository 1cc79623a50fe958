#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvo {

// Reads the items of one line of a settings file in order. A number begins at the first
// non-blank character and ends at a blank, a comma or the line end (a comma between two digits
// is a decimal comma). A comma right after a number is its separator; one after blanks is
// taken as a separator only by the next number, so a last item that begins with a comma
// keeps it.
class ListItemReader {
public:
    explicit ListItemReader(std::string_view line) : line_(line) {}

    // Nothing when the line has no further item or the item is not a number.
    std::optional<double> number();
    // The rest of the line without its surrounding blanks, commas included; for a last item
    // that is a name.
    std::string remainder();

private:
    void skipBlanks();

    std::string_view line_;
    std::size_t pos_ = 0;
    // The last number ended at a blank: a comma after the blanks still separates it from the
    // next number.
    bool separatorPending_ = false;
};

}  // namespace morvo
