#pragma once

#include <string>
#include <string_view>

namespace morvo {

// One line of items laid out as the classic print statement does: items separated by a comma
// start at the next 14-column zone; a number is written as its sign position (a blank or "-"),
// its digits and one trailing blank; a text is written as it stands.
class PrintZoneLine {
public:
    static constexpr std::size_t kZoneWidth = 14;

    PrintZoneLine& number(long value);
    // A Single in the shortest form that reads back as the same Single, with "." as the decimal
    // point.
    PrintZoneLine& number(float value);
    PrintZoneLine& text(std::string_view value);
    // Moves to the start of the next zone; at least one blank always separates two items.
    PrintZoneLine& nextZone();

    const std::string& str() const { return line_; }

private:
    PrintZoneLine& signedDigits(bool negative, std::string_view digits);

    std::string line_;
};

}  // namespace morvo
