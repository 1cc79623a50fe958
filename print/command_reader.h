#pragma once

#include "print/commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvo::print {

// The lines of one command input (code page 1250 bytes, without line ends), read one after the
// other; the reader can step back over lines read and start again from the first.
class LineSource {
public:
    LineSource() = default;
    explicit LineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Nothing when the file cannot be read.
    static std::optional<LineSource> load(const std::filesystem::path& file);

    std::optional<std::string> next();
    void stepBack(std::size_t lines);
    void rewind() { position_ = 0; }
    // A line read before, counted from the first.
    const std::string& line(std::size_t index) const { return lines_.at(index); }
    bool atEnd() const { return position_ >= lines_.size(); }
    std::size_t position() const { return position_; }

private:
    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

inline constexpr std::size_t kMaxTextBytes = 512;

// Reads the next command with all of its data lines; nothing at the end of the input. Every
// line read belongs to exactly one command: a comment or a line that is not a command comes
// back as a Skipped command of one line.
std::optional<Command> readCommand(LineSource& source);

}  // namespace morvo::print
