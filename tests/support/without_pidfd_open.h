#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace morvo::test {

// Whether pidfd_open fails in this process for want of the system call.
inline bool pidfdOpenMissing()
{
    const long handle = ::syscall(SYS_pidfd_open, ::getpid(), 0);
    if (handle >= 0) ::close(static_cast<int>(handle));
    return handle < 0 && errno == ENOSYS;
}

// Whether this process lacks pidfd_open, as Linux before 5.3, WSL1 and containers whose seccomp
// profile blocks it do. Where it does not, the running test is run again in a child process of
// this test program that a seccomp filter makes so, and that run's outcome is this one's: the
// caller then returns.
inline bool runsWithoutPidfdOpen()
{
    if (pidfdOpenMissing()) return true;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char* const arguments[] = {self.data(), filter.data(), nullptr};
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(rules)), rules};
    constexpr int kNoFilter = 125;

    const pid_t child = ::fork();
    if (child == 0) {  // only system calls between the fork and the exec: other threads may hold locks
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0)
            ::execv(self.c_str(), arguments);
        ::_exit(kNoFilter);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot run the test in a child process";
        return false;
    }
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter) << "the seccomp filter cannot be set";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the test failed in a process without pidfd_open (above); status " << status;
    return false;
}

// The child processes of this one, running or ended and not reaped, each as its name and state
// ("sleep Z").
inline std::vector<std::string> childProcesses()
{
    std::vector<std::string> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;  // not a process
        std::ifstream stat(entry.path() / "stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto open = text.find('('), close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 4 >= text.size()) continue;
        const char state = text[close + 2];
        if (std::stol(text.substr(close + 4)) == ::getpid())
            children.push_back(text.substr(open + 1, close - open - 1) + " " + state);
    }
    return children;
}

}  // namespace morvo::test
