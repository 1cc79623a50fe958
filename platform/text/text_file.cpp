#include "text/text_file.h"

#include "text/cp1250.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace morvo {

namespace {

std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cp1250ToUtf8(current));
            current.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(cp1250ToUtf8(current));
    return lines;
}

std::string encodeTextLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += utf8ToCp1250(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::string failure(const std::filesystem::path& file, const char* what)
{
    return std::string(what) + " \"" + file.string() + "\": " + std::strerror(errno);
}

}  // namespace

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file)
{
    // A directory or a device is no text file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return splitLines(bytes);
}

void writeFileReplacing(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) throw FileWriteError(failure(temporary, "Cannot create"));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                         std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        errno = written ? errno : writeErrno;
        const std::string message = failure(file, "Cannot write");
        std::remove(temporary.c_str());
        throw FileWriteError(message);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string message = failure(file, "Cannot replace");
        std::remove(temporary.c_str());
        throw FileWriteError(message);
    }
}

void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    writeFileReplacing(file, encodeTextLines(lines));
}

}  // namespace morvo
