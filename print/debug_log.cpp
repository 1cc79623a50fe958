/*
 * Writes log lines to fort.91 in the given directory, each converted from UTF-8 to code page 1250,
 * ended with CR LF and flushed at once.
 */
#include "print/debug_log.h"

#include "text/cp1250.h"

namespace morvo::print {

DebugLog::DebugLog(const std::filesystem::path& directory)
{
    const std::filesystem::path file = directory / "fort.91";
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) out_.open(file, std::ios::binary | std::ios::trunc);
}

void DebugLog::line(const std::string& text)
{
    if (!enabled()) return;
    out_ << utf8ToCp1250(text) << "\r\n";
    out_.flush();
}

}  // namespace morvo::print
