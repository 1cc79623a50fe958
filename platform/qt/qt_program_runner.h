#pragma once

#include "process/program_runner.h"

#include <chrono>

namespace morvo {

// Runs the program while the windows keep painting; a program that has not ended within the
// limit is stopped, so no wait lasts for ever.
class QtProgramRunner : public ProgramRunner {
public:
    explicit QtProgramRunner(std::chrono::milliseconds limit = std::chrono::minutes(15)) : limit_(limit) {}
    Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

private:
    std::chrono::milliseconds limit_;
};

}  // namespace morvo
