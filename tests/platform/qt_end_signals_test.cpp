// A signal that ends the program while it waits for another program, which may show a dialog of
// its own for as long as its user leaves it.
#include "process/process.h"
#include "qt/qt_end_signals.h"
#include "qt/qt_program_runner.h"
#include "support/temp_dir.h"
#include "support/without_pidfd_open.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <unistd.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The process id the program wrote into the file, once it is there.
std::optional<Long> writtenProcessId(const fs::path& file, std::chrono::milliseconds within)
{
    for (auto waited = 0ms; waited < within; waited += 20ms) {
        if (fs::exists(file)) return std::stol(test::readBytes(file));
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

// Whether pidfd_open is missing, as on Linux before 5.3, under WSL1 or in a container that
// blocks it.
class QtEndSignalsTest : public ::testing::TestWithParam<bool> {};

TEST_P(QtEndSignalsTest, EndTheProgramWaitedForFirstThenThisOne)
{
    if (GetParam() && !test::runsWithoutPidfdOpen()) return;
    test::TempDir dir;
    const fs::path pidFile = dir / "pid";
    QtProgramRunner programs;
    std::optional<bool> otherRunningAtTheEnd;
    std::optional<Long> other;
    const QtEndSignals ending(programs, [&] { otherRunningAtTheEnd = other && processRunning(*other); });
    std::thread terminal([&] {
        other = writtenProcessId(pidFile, 10s);
        ::kill(::getpid(), SIGTERM);
    });

    QElapsedTimer waited;
    waited.start();
    const std::string writePid = "echo $$ > '" + (dir / "pid.tmp").string() + "' && mv '" + (dir / "pid.tmp").string() +
                                 "' '" + pidFile.string() + "' && exec sleep 60";
    const auto outcome = programs.run("/bin/sh", {"-c", writePid}, dir.path());
    terminal.join();
    EXPECT_EQ(outcome, ProgramRunner::Outcome::Stopped);
    EXPECT_LT(waited.elapsed(), 20000);
    ASSERT_TRUE(other) << "the program did not start";
    EXPECT_EQ(otherRunningAtTheEnd, false);
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Waits, QtEndSignalsTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "WithoutPidfdOpen" : "WithPidfdOpen";
});

// The program keeps its temporary files in the folder given, whatever this one's are.
TEST(QtProgramRunner, GivesTheProgramItsTemporaryFolder)
{
    test::TempDir dir;
    QtProgramRunner programs;
    const auto outcome = programs.run("/bin/sh", {"-c", "echo \"$TMPDIR\" > '" + (dir / "tmpdir").string() + "'"},
                                      dir / "work");
    EXPECT_EQ(outcome, ProgramRunner::Outcome::Ended);
    EXPECT_EQ(test::readBytes(dir / "tmpdir"), (dir / "work").string() + "\n");
}

// Without pidfd_open the runner returns only once the program has ended, which it reaps, and
// stops one that outruns its limit.
TEST(QtProgramRunnerWithoutPidfdOpen, ReturnsOnceTheProgramHasEndedAndReapsIt)
{
    if (!test::runsWithoutPidfdOpen()) return;
    test::TempDir dir;
    QtProgramRunner programs;
    const auto outcome =
        programs.run("/bin/sh", {"-c", "sleep 0.3 && echo > '" + (dir / "done").string() + "'"}, dir.path());
    EXPECT_EQ(outcome, ProgramRunner::Outcome::Ended);
    EXPECT_TRUE(fs::exists(dir / "done"));
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

TEST(QtProgramRunnerWithoutPidfdOpen, StopsAProgramThatOutrunsTheLimit)
{
    if (!test::runsWithoutPidfdOpen()) return;
    test::TempDir dir;
    QtProgramRunner programs(200ms);
    EXPECT_EQ(programs.run("/bin/sleep", {"30"}, dir.path()), ProgramRunner::Outcome::Abandoned);
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

// A program whose end cannot be waited for (this program ignores SIGCHLD, so the system reaps
// its children unseen) is not taken as ended.
TEST(QtProgramRunnerWithoutPidfdOpen, AWaitThatFailsIsNotTakenAsTheEnd)
{
    if (!test::runsWithoutPidfdOpen()) return;
    test::TempDir dir;
    const auto before = std::signal(SIGCHLD, SIG_IGN);
    QtProgramRunner programs;
    EXPECT_EQ(programs.run("/bin/sleep", {"0.3"}, dir.path()), ProgramRunner::Outcome::Abandoned);
    std::signal(SIGCHLD, before);
}

}  // namespace
}  // namespace morvo
