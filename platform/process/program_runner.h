#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// Runs a program to its end while the caller waits.
class ProgramRunner {
public:
    enum class Outcome {
        Ended,       // the program ran and ended
        NotStarted,  // it could not be started
        Abandoned,   // it did not end in time and was stopped
    };
    virtual ~ProgramRunner() = default;
    virtual Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace morvo
