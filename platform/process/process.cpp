#include "process/process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace morvo {

namespace {

// This program's environment, its TMPDIR replaced by the folder given.
std::vector<std::string> environmentWith(const std::filesystem::path& temporaryFolder)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("TMPDIR=")) entries.emplace_back(*entry);
    entries.push_back("TMPDIR=" + temporaryFolder.string());
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits on a handle of the process, which the system makes readable when it ends.
ProcessWait waitOnHandle(int handle, Long processId, Long timeoutMs)
{
    pollfd ended{handle, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&ended, 1, timeoutMs < 0 ? -1 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    ::close(handle);
    if (ready < 0) return ProcessWait::Failed;
    if (ready == 0) return ProcessWait::TimedOut;
    ::waitpid(processId, nullptr, WNOHANG);  // another's process is not this program's to reap
    return ProcessWait::Ended;
}

// Waits for a child of this program by looking at it every few milliseconds, where the system
// gives no handle on a process (pidfd_open is missing before Linux 5.3, under WSL1 and in
// containers whose seccomp profile blocks it); another's process cannot be waited for so.
ProcessWait waitForChild(Long processId, Long timeoutMs)
{
    using namespace std::chrono;
    constexpr milliseconds kLookEvery(10);
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    while (true) {
        const pid_t reaped = ::waitpid(static_cast<pid_t>(processId), nullptr, WNOHANG);
        if (reaped == processId) return ProcessWait::Ended;
        if (reaped < 0 && errno != EINTR) return ProcessWait::Failed;
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (timeoutMs >= 0 && left <= milliseconds::zero()) return ProcessWait::TimedOut;
        std::this_thread::sleep_for(timeoutMs < 0 ? kLookEvery : std::min(kLookEvery, left));
    }
}

}  // namespace

std::optional<Long> startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& temporaryFolder)
{
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> entries;
    std::vector<char*> changedEnvironment;
    if (!temporaryFolder.empty()) {
        entries = environmentWith(temporaryFolder);
        changedEnvironment = pointersTo(entries);
    }
    char* const* const environment = changedEnvironment.empty() ? environ : changedEnvironment.data();
    pid_t pid = 0;
    if (::posix_spawn(&pid, words.front().c_str(), nullptr, nullptr, argv.data(), environment) != 0)
        return std::nullopt;
    return static_cast<Long>(pid);
}

ProcessWait waitForProcess(Long processId, Long timeoutMs)
{
    if (processId <= 0) return ProcessWait::Failed;
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, processId, 0));
    return handle >= 0 ? waitOnHandle(handle, processId, timeoutMs) : waitForChild(processId, timeoutMs);
}

bool processRunning(Long processId)
{
    return processId > 0 && (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM);
}

bool Czekaj_na_proces(Long processId, Long timeoutMs)
{
    return waitForProcess(processId, timeoutMs) != ProcessWait::Failed;
}

}  // namespace morvo
