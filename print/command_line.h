#pragma once

#include <span>
#include <string>

namespace morvo::print {

inline constexpr int kCommandLineColumns = 256;
inline constexpr int kFirstCommand = 1;
inline constexpr int kLastCommand = 17;

// Columns of one field of the fixed-column form.
struct FieldColumns {
    int first;
    int last;
};

// The fields of a command in the fixed-column form, in order; empty for a number outside 1..17.
std::span<const FieldColumns> fieldColumns(int command);

// Brings a command line to the fixed-column form, 256 columns wide. A line in the comma form
// (one holding a comma) is converted: its fields, blanks left out, go left-aligned into their
// columns. False when a comma-form line has no command number from 1 to 17 before its first
// comma; the line is then not used.
bool normaliseCommandLine(std::string& line);

}  // namespace morvo::print
