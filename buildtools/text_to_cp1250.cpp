// text_to_cp1250 [--strip-diacritics] <source> <target>
// Writes a UTF-8 text file as code page 1250 with CR LF line ends; with --strip-diacritics the
// Polish letters are written without their diacritics.
#include "text/cp1250.h"
#include "text/text_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Each UTF-8 letter, two bytes, is paired with the one-byte plain letter that replaces it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kPolishLetters = {{
    {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"},
    {"ź", "z"}, {"ż", "z"}, {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"}, {"Ł", "L"}, {"Ń", "N"},
    {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"},
}};

std::string stripDiacritics(std::string line)
{
    for (const auto& [letter, plain] : kPolishLetters) {
        // The search resumes at the replacement, a plain letter that cannot match again; for
        // example "łąka" becomes "laka".
        for (auto at = line.find(letter); at != std::string::npos; at = line.find(letter, at))
            line.replace(at, letter.size(), plain);
    }
    return line;
}

std::vector<std::string> readUtf8Lines(std::ifstream& in)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Drops a trailing CR, so CR LF and LF sources give the same lines; the output line ends
        // are added when writing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    // As a number, strip is 0 or 1 and shifts the argument indexes. With the flag, the source is
    // argv[2] and the target argv[3]; without it, they are argv[1] and argv[2]. Four arguments
    // without the flag fail the count check.
    const bool strip = argc == 4 && std::string_view(argv[1]) == "--strip-diacritics";
    if (argc != 3 + strip) {
        std::cerr << "usage: text_to_cp1250 [--strip-diacritics] <source> <target>\n";
        return 2;
    }
    std::ifstream source(argv[1 + strip], std::ios::binary);
    if (!source) {
        std::cerr << "text_to_cp1250: cannot read " << argv[1 + strip] << "\n";
        return 1;
    }
    std::vector<std::string> lines = readUtf8Lines(source);
    if (strip)
        for (auto& line : lines) line = stripDiacritics(line);
    for (const auto& line : lines) {
        // A letter with no code page 1250 character comes out as '?', so a rise in the count of
        // '?' marks it. For example, a line with one '?' of its own must still have exactly one.
        // The check runs on all lines before anything is written.
        if (std::count(line.begin(), line.end(), '?') !=
            std::ranges::count(morvo::utf8ToCp1250(line), '?')) {
            std::cerr << "text_to_cp1250: no code page 1250 character for a letter of: " << line << "\n";
            return 1;
        }
    }
    try {
        morvo::writeTextLines(argv[2 + strip], lines);
    } catch (const morvo::FileWriteError& error) {
        std::cerr << "text_to_cp1250: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
