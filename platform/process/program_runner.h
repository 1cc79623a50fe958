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
        Abandoned,   // it did not end in time, or its end could not be waited for, and it was stopped
        Stopped,     // it was stopped because this program ends
    };
    virtual ~ProgramRunner() = default;
    // The program keeps its temporary files ($TMPDIR) in the temporary folder.
    virtual Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& temporaryFolder) = 0;
};

}  // namespace morvo
