/*
 * Maps each command number to the columns of its fields in the fixed-column form, and rewrites a
 * comma-form line by pouring each comma-separated piece into the columns of the matching field. A
 * line without a comma is only padded or cut to the full width.
 */
#include "print/command_line.h"

#include "print/field_readers.h"
#include "print/fixed_columns.h"

#include <array>
#include <vector>

namespace morvo::print {

namespace {

using Fields = std::vector<FieldColumns>;

// Built once, on the first call. The row index is the command number, and fieldColumns never hands
// out row 0 because it rejects numbers below kFirstCommand.
const std::array<Fields, kLastCommand + 1>& columnTable()
{
    static const Fields moveDraw{{3, 12}, {13, 22}, {23, 23}, {24, 25}};
    static const Fields text{{3, 11}, {12, 20}, {21, 22}, {23, 27}, {28, 32}, {33, 38},
                             {39, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 50}, {51, 80}};
    static const Fields shape{{3, 11}, {12, 20}, {21, 22}, {23, 29}, {30, 36}, {37, 37}};
    static const Fields value{{3, 4}};
    static const Fields height{{3, 12}};
    static const std::array<Fields, kLastCommand + 1> table{
        Fields{},                                // no command 0
        moveDraw,                                // 1 WYD_MOVE_DRAW
        Fields{{3, 6}, {7, 8}},                  // 2 WYD_POLYLINE
        text,                                    // 3 WYD_TEXT
        shape,                                   // 4 WYD_ELLIPSE
        Fields{{3, 11}, {12, 20}, {21, 27}, {28, 34}},  // 5 WYD_BITMAP
        shape,                                   // 6 WYD_RECTANGLE
        value,                                   // 7 WYD_TEXT_ALIGN
        value,                                   // 8 WYD_CHARSET
        height,                                  // 9 WYD_BOTTOM_RESERVE
        Fields{},                                // 10 WYD_NEW_PAGE
        value,                                   // 11 WYD_PEN_COLOURS
        value,                                   // 12 WYD_FONT_TABLE
        text,                                    // 13 WYD_PAGE_NUMBER_TEXT
        moveDraw,                                // 14 WYD_EDGE_MOVE_DRAW
        Fields{{3, 12}, {13, 22}},               // 15 WYD_NEED_SPACE
        value,                                   // 16 WYD_KEEP_BEGIN
        value,                                   // 17 WYD_KEEP_END
    };
    return table;
}

}  // namespace

std::span<const FieldColumns> fieldColumns(int command)
{
    if (command < kFirstCommand || command > kLastCommand) return {};
    return columnTable()[static_cast<std::size_t>(command)];
}

bool normaliseCommandLine(std::string& line)
{
    // Short lines are padded with blanks and longer ones are cut to 256 columns, so reading any
    // field by its columns stays inside the line.
    line.resize(kCommandLineColumns, ' ');
    std::size_t comma = line.find(',');
    if (comma == std::string::npos) return true;

    const auto number = readFreeWhole(std::string_view(line).substr(0, comma));
    if (!number || *number < kFirstCommand || *number > kLastCommand) return false;

    std::string fixed(kCommandLineColumns, ' ');
    // The number goes right-aligned into columns 1-2. The rest starts blank, so a field with no
    // comma piece of its own stays blank.
    fixed.replace(0, 2, rightAligned(*number, 2));
    std::size_t fieldStart = comma + 1;
    for (const FieldColumns& field : fieldColumns(static_cast<int>(*number))) {
        comma = line.find(',', fieldStart);
        const std::size_t end = comma == std::string::npos ? line.size() : comma;
        // Example: "1,10.5,20,1" puts 10.5 in columns 3-6, 20 in columns 13-14 and 1 in column 23.
        // Characters past a field's last column are dropped, and pieces beyond the command's last
        // field are ignored.
        auto column = static_cast<std::size_t>(field.first - 1);
        for (std::size_t i = fieldStart; i < end && column < static_cast<std::size_t>(field.last); ++i)
            if (line[i] != ' ') fixed[column++] = line[i];
        if (comma == std::string::npos) break;
        fieldStart = comma + 1;
    }
    line = fixed;
    return true;
}

}  // namespace morvo::print
