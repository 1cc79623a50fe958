#pragma once

#include "print/commands.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::print {

inline constexpr std::uintmax_t kMaxCommandFileBytes = 16u << 20;

// The lines of one command input (code page 1250 bytes, without line ends), read one after the
// other; the reader can step back over lines read and start again from the first. The input is
// held as one text with the start of every line.
class LineSource {
public:
    LineSource() = default;
    explicit LineSource(const std::vector<std::string>& lines);

    // Nothing when the file is not a regular file of at most kMaxCommandFileBytes or cannot be read.
    static std::optional<LineSource> load(const std::filesystem::path& file);

    std::optional<std::string> next();
    void stepBack(std::size_t lines);
    void rewind() { position_ = 0; }
    // A line read before, counted from the first.
    std::string line(std::size_t index) const;
    bool atEnd() const { return position_ >= lineCount(); }
    std::size_t position() const { return position_; }

private:
    void add(std::string_view line);
    std::size_t lineCount() const { return starts_.size(); }

    std::string text_;                  // the lines, each followed by its single end byte
    std::vector<std::uint32_t> starts_;
    std::size_t position_ = 0;
};

inline constexpr std::size_t kMaxTextBytes = 512;

// Reads the next command with all of its data lines; nothing at the end of the input. Every
// line read belongs to exactly one command: a comment or a line that is not a command comes
// back as a Skipped command of one line.
std::optional<Command> readCommand(LineSource& source);

}  // namespace morvo::print
