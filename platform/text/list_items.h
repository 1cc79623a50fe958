#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvo {

// Reads the items of one line of a settings file in order. A number begins at the first
// non-blank character and ends at a blank, a comma or the line end (a comma between two digits
// is a decimal comma); a comma after it is consumed.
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
    void skipSeparator();

    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace morvo
