#include "process/process.h"

#include <cerrno>
#include <csignal>
#include <string_view>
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
    if (handle < 0) return ProcessWait::Failed;
    pollfd ended{handle, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&ended, 1, timeoutMs < 0 ? -1 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    ::close(handle);
    if (ready < 0) return ProcessWait::Failed;
    if (ready == 0) return ProcessWait::TimedOut;
    ::waitpid(processId, nullptr, WNOHANG);
    return ProcessWait::Ended;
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
