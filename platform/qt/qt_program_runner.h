#pragma once

#include "process/program_runner.h"
#include "runtime/basic_types.h"

#include <chrono>
#include <optional>

namespace morvo {

// Runs the program while the windows keep painting; a program that has not ended within the
// limit is stopped, so no wait lasts for ever.
class QtProgramRunner : public ProgramRunner {
public:
    explicit QtProgramRunner(std::chrono::milliseconds limit = std::chrono::minutes(15)) : limit_(limit) {}
    Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& temporaryFolder) override;

    // Ends the program that runs now, if one does; its run returns Stopped. For this program's end,
    // which must not wait for a dialog of that program.
    void stop();

private:
    Outcome waitFor(Long pid);

    std::chrono::milliseconds limit_;
    std::optional<Long> running_;
};

}  // namespace morvo
