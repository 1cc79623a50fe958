// The design programs ended by a signal, as a logout or a terminal ends them: started as
// processes from a copy of the program directory, they save their settings and remove their
// work folder.
#include "process/process.h"
#include "process/work_folder.h"
#include "support/environment_guard.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kShipped = MORVO_PROGRAM_DIR;

struct Ending {
    const char* program;
    const char* settings;
    int signal;
    const char* name;
};

class EndedBySignal : public ::testing::TestWithParam<Ending> {};

// The work folder the program made in the temporary folder, once it is there.
std::optional<fs::path> workFolderOf(const fs::path& temporary, const std::string& program, Long pid)
{
    for (const auto& entry : fs::directory_iterator(temporary))
        if (entry.path().filename().string().starts_with(program + "-" + hostNameInFolderNames() + "-" +
                                                         std::to_string(pid) + "-"))
            return entry.path();
    return std::nullopt;
}

// The exit status of the child, once it has ended within the time.
std::optional<int> exitStatus(Long pid, std::chrono::milliseconds within)
{
    for (auto waited = 0ms; waited < within; waited += 20ms) {
        int status = 0;
        if (::waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

TEST_P(EndedBySignal, SavesTheSettingsAndRemovesTheWorkFolder)
{
    const Ending& e = GetParam();
    test::TempDir dir;
    const fs::path programDir = dir / "program", temporary = dir / "tmp";
    fs::create_directory(programDir);
    fs::create_directory(temporary);
    fs::copy_file(kShipped / e.program, programDir / e.program);  // its own directory is its program directory
    for (const char* file : {"Morvopl.txt", "Morvoplok.txt"}) fs::create_symlink(kShipped / file, programDir / file);
    test::EnvironmentGuard environment;
    environment.set("TMPDIR", temporary.string());
    environment.set("XDG_RUNTIME_DIR", temporary.string());
    environment.set("QT_QPA_PLATFORM", "offscreen");

    const auto pid = startProgram(programDir / e.program, {});
    ASSERT_TRUE(pid);
    std::optional<fs::path> work;
    for (auto waited = 0ms; !work && waited < 20s; waited += 20ms) {
        std::this_thread::sleep_for(20ms);
        work = workFolderOf(temporary, e.program, *pid);
    }
    if (!work) ::kill(static_cast<pid_t>(*pid), SIGKILL);
    ASSERT_TRUE(work) << "the program made no work folder";
    ASSERT_EQ(::kill(static_cast<pid_t>(*pid), e.signal), 0);

    const auto status = exitStatus(*pid, 20s);
    if (!status) ::kill(static_cast<pid_t>(*pid), SIGKILL);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_TRUE(fs::exists(programDir / e.settings));
    EXPECT_FALSE(fs::exists(*work));
}

INSTANTIATE_TEST_SUITE_P(Programs, EndedBySignal,
                         ::testing::Values(Ending{"Morvodes", "Morvo.cfg", SIGTERM, "MorvodesByTerm"},
                                           Ending{"Morvorad", "Morvorad.cfg", SIGTERM, "MorvoradByTerm"},
                                           Ending{"Morvodes", "Morvo.cfg", SIGHUP, "MorvodesByHangUp"},
                                           Ending{"Morvorad", "Morvorad.cfg", SIGINT, "MorvoradByInterrupt"}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvo
