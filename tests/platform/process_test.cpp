/*
 * Tests starting programs and waiting for them on Linux, watching children through kill with
 * signal 0 and the state letter in /proc/<pid>/stat. Czekaj_na_proces gives true both for an ended
 * child and for a timed-out wait, and false for ids that name no child of this program;
 * waitForProcess tells the two true cases apart. A reaped child is recognised by its id no longer
 * existing, a waited-for but running one by a state other than 'Z'. Tests for a missing pidfd_open
 * return early unless the environment lacks it.
 */
#include "process/process.h"
#include "support/temp_dir.h"
#include "support/without_pidfd_open.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace morvo {
namespace {

// Signal 0 only checks for the process; EPERM still means it exists, so only ESRCH counts as gone.
// A zombie still exists.
bool exists(Long pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

char stateOf(Long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // rfind skips any ')' inside the command name; the state letter follows ") ". '?' is returned
    // when the file could not be read or is too short.
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

TEST(CzekajNaProces, AnEndedChildReturnsTrueAndIsReaped)
{
    const auto pid = startProgram("/bin/true", {});
    ASSERT_TRUE(pid);
    // Polls up to 500 times 10 ms until the child is a zombie, so the wait meets an already ended,
    // unreaped child.
    for (int i = 0; i < 500 && stateOf(*pid) != 'Z'; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(stateOf(*pid), 'Z');
    EXPECT_TRUE(Czekaj_na_proces(*pid, -1));
    EXPECT_FALSE(exists(*pid));
}

TEST(CzekajNaProces, AnUnknownIdReturnsFalse)
{
    std::ifstream pidMax("/proc/sys/kernel/pid_max");
    Long unused = 0;
    // The first number in pid_max is never handed out as a process id, so it names no process.
    pidMax >> unused;  // ids run below pid_max
    EXPECT_FALSE(Czekaj_na_proces(unused, -1));
    // For kill and waitpid, -1 and 0 mean any process and the caller's group; both must give
    // false.
    EXPECT_FALSE(Czekaj_na_proces(-1, -1));
    EXPECT_FALSE(Czekaj_na_proces(0, -1));
}

TEST(CzekajNaProces, ARunningChildIsWaitedForUntilItEnds)
{
    const auto pid = startProgram("/bin/sleep", {"0.3"});
    ASSERT_TRUE(pid);
    EXPECT_TRUE(exists(*pid));
    EXPECT_TRUE(Czekaj_na_proces(*pid, -1));
    EXPECT_FALSE(exists(*pid));
}

TEST(CzekajNaProces, ATimeOutIsNotAFailure)
{
    const auto pid = startProgram("/bin/sleep", {"30"});
    ASSERT_TRUE(pid);
    // A time-out is reported as TimedOut by waitForProcess yet still gives true from
    // Czekaj_na_proces, and the child stays running.
    EXPECT_EQ(waitForProcess(*pid, 50), ProcessWait::TimedOut);
    EXPECT_TRUE(Czekaj_na_proces(*pid, 50));
    EXPECT_NE(stateOf(*pid), 'Z');
    ::kill(*pid, SIGKILL);
    // Killing and then waiting without a limit reaps the child so none is left behind.
    EXPECT_EQ(waitForProcess(*pid, -1), ProcessWait::Ended);
}

// Without pidfd_open the wait looks at the child until it has ended, and reaps it.
TEST(WaitWithoutPidfdOpen, ARunningChildIsWaitedForUntilItEndsAndIsReaped)
{
    if (!test::runsWithoutPidfdOpen()) return;
    const auto pid = startProgram("/bin/sleep", {"0.3"});
    ASSERT_TRUE(pid);
    EXPECT_EQ(waitForProcess(*pid, -1), ProcessWait::Ended);
    // An empty list shows the ended child was reaped, not left as a zombie.
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

TEST(WaitWithoutPidfdOpen, ATimeOutLeavesTheChildRunningUntilItsEndIsWaitedFor)
{
    if (!test::runsWithoutPidfdOpen()) return;
    const auto pid = startProgram("/bin/sleep", {"30"});
    ASSERT_TRUE(pid);
    EXPECT_EQ(waitForProcess(*pid, 50), ProcessWait::TimedOut);
    EXPECT_THAT(test::childProcesses(), ::testing::SizeIs(1));  // still there, not reaped
    ::kill(*pid, SIGKILL);
    EXPECT_EQ(waitForProcess(*pid, -1), ProcessWait::Ended);
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

TEST(StartProgram, PassesArgumentsWithoutAShell)
{
    test::TempDir dir;
    // A shell would split this name at the blank, end the command at the semicolon and run the
    // $(...) part; the file appearing under this exact name shows it arrived as a single argument.
    const std::string name = (dir / "a b;$(echo x)").string();
    const auto pid = startProgram("/usr/bin/touch", {name});
    ASSERT_TRUE(pid);
    ASSERT_TRUE(Czekaj_na_proces(*pid, -1));
    EXPECT_TRUE(std::filesystem::exists(name));
    // A program that does not exist gives an empty result rather than a process id.
    EXPECT_FALSE(startProgram(dir / "no-such-program", {}));
}

}  // namespace
}  // namespace morvo
