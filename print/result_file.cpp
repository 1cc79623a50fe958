/*
 * Formats the result line (the code and the next page, each right-aligned in 12 columns) and
 * writes it as the file's only line, turning a FileWriteError into false.
 */
#include "print/result_file.h"

#include "print/fixed_columns.h"
#include "text/text_file.h"

namespace morvo::print {

std::string resultLine(long wynik, long nr_nast) { return rightAligned(wynik, 12) + rightAligned(nr_nast, 12); }

bool writeResultFile(const std::filesystem::path& file, long wynik, long nr_nast)
{
    try {
        writeTextLines(file, {resultLine(wynik, nr_nast)});
        return true;
    } catch (const FileWriteError&) {
        return false;
    }
}

}  // namespace morvo::print
