#pragma once

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvo::test {

// The user whom permission bits hold back: "nobody" when the tests run as root, whom they do
// not hold back, else the user running them. Folders a check is to work in are given to them.
inline uid_t unprivilegedUser()
{
    if (::geteuid() != 0) return ::geteuid();
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// Runs the check in a child process as the unprivileged user; true when it returned true.
inline bool runAsUnprivilegedUser(const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t user = unprivilegedUser();
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace morvo::test
