#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace morvo::test {

// Under CI (CI=true), which installs every tool the tests use.
inline bool underCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

}  // namespace morvo::test

// Ends a test that needs a tool this machine lacks: skipped on a developer's machine, failed
// under CI, where a missing tool is a fault of the set-up and must not pass for a check made.
#define MORVO_SKIP_WITHOUT_TOOL(why)                          \
    do {                                                      \
        if (::morvo::test::underCi()) FAIL() << (why);        \
        GTEST_SKIP() << (why);                                \
    } while (false)
