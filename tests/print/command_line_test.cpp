/*
 * Checks normaliseCommandLine, which rewrites a comma-separated command line into the fixed-column
 * form. It right-aligns the command number in columns 1 and 2 and puts each field at its own
 * column. A line without commas is kept as fixed form and only padded or cut to
 * kCommandLineColumns. The function returns false when the comma form's first field is no whole
 * number from 1 to 17.
 */
#include "print/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace morvo::print {
namespace {

// Places values at 1-based columns of a blank 256-column line.
std::string fixedLine(std::initializer_list<std::pair<int, const char*>> fields)
{
    // The line starts full-width and blank, as every normalised line comes back.
    std::string line(kCommandLineColumns, ' ');
    for (const auto& [column, text] : fields) line.replace(static_cast<std::size_t>(column - 1), std::string(text).size(), text);
    return line;
}

TEST(NormaliseCommandLine, ConvertsTheCommaFormIntoColumns)
{
    struct Case {
        const char* comma;
        std::string fixed;
    };
    // Each command has its own column table. Command 3 puts its fields at columns 3, 12, 21, 23,
    // 28, 33, 39 and on, and empty comma fields stay blank. Command 10 takes no fields, so
    // "10,5,6" keeps only its number.
    const Case table[] = {
        {"3,12.5,40,1,3.5,4,1,0,,,,700,5",
         fixedLine({{1, " 3"}, {3, "12.5"}, {12, "40"}, {21, "1"}, {23, "3.5"}, {28, "4"}, {33, "1"}, {39, "0"},
                    {48, "700"}, {51, "5"}})},
        {"10", fixedLine({{1, "10"}})},
        {"10,5,6", fixedLine({{1, "10"}})},
        {"14,$-20,$-5,1,2", fixedLine({{1, "14"}, {3, "$-20"}, {13, "$-5"}, {23, "1"}, {24, "2"}})},
        {" 7 , 2", fixedLine({{1, " 7"}, {3, "2"}})},
        {"1,1 2,3", fixedLine({{1, " 1"}, {3, "12"}, {13, "3"}})},                 // blanks inside dropped
        {"2,123456789,1", fixedLine({{1, " 2"}, {3, "1234"}, {7, "1"}})},          // cut at the field's end
        {"8,1,extra,more", fixedLine({{1, " 8"}, {3, "1"}})},                    // fields beyond the table dropped
        {"4,10,20", fixedLine({{1, " 4"}, {3, "10"}, {12, "20"}})},              // a short line leaves the rest blank
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.comma);
        std::string line = c.comma;
        ASSERT_TRUE(normaliseCommandLine(line));
        EXPECT_EQ(line, c.fixed);
    }
}

TEST(NormaliseCommandLine, KeepsTheFixedFormAndWidensItTo256Columns)
{
    std::string line = " 1     10.0      20.0 1 2";
    ASSERT_TRUE(normaliseCommandLine(line));
    EXPECT_EQ(line, fixedLine({{1, " 1     10.0      20.0 1 2"}}));
    std::string longLine(300, 'x');
    ASSERT_TRUE(normaliseCommandLine(longLine));
    EXPECT_EQ(longLine.size(), 256u);
}

TEST(NormaliseCommandLine, RejectsCommaLinesWithoutANumberFrom1To17)
{
    for (const char* text : {",1,2", "x,1", "0,5", "-3,1", "18,1,2,3", "99,1", "2.5,1"}) {
        SCOPED_TRACE(text);
        std::string line = text;
        EXPECT_FALSE(normaliseCommandLine(line));
    }
}

}  // namespace
}  // namespace morvo::print
