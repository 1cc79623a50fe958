#include "support/test_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace morvo::test {
namespace {

// The reason a skipped test gives, on one line.
std::string skipReason(const ::testing::TestResult& result)
{
    std::string reason;
    for (int i = 0; i < result.total_part_count(); ++i) {
        const auto& part = result.GetTestPartResult(i);
        if (part.skipped()) reason += part.message();
    }
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason.empty() ? "no reason given" : reason;
}

// "Suite.Test: reason" for each test that did not run; a run in which no test ran at all (its
// filter names a disabled test, or none) gives one such line for the filter.
std::vector<std::string> testsNotRun()
{
    const auto& unit = *::testing::UnitTest::GetInstance();
    if (unit.test_to_run_count() == 0)
        return {GTEST_FLAG_GET(filter) + ": disabled, or no test has this name"};
    std::vector<std::string> notRun;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            if (test.should_run() && test.result()->Skipped())
                notRun.push_back(std::string(suite.name()) + "." + test.name() + ": " + skipReason(*test.result()));
        }
    }
    return notRun;
}

// Appends the lines to the file MORVO_SKIPPED_TESTS names, if any, in one write each so that
// programs run side by side do not mix them; false when they cannot be written.
bool record(const std::vector<std::string>& lines)
{
    const char* path = std::getenv("MORVO_SKIPPED_TESTS");
    if (!path || !*path) return true;
    const int file = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return false;
    bool whole = true;
    for (const auto& line : lines) {
        const std::string text = line + "\n";
        whole = whole && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    return ::close(file) == 0 && whole;
}

}  // namespace

int runTests()
{
    if (RUN_ALL_TESTS() != 0) return 1;
    const auto notRun = testsNotRun();
    if (notRun.empty()) return 0;
    if (!record(notRun)) {
        std::fprintf(stderr, "The tests that did not run could not be written to %s.\n", std::getenv("MORVO_SKIPPED_TESTS"));
        return 1;
    }
    return MORVO_TEST_SKIPPED_EXIT_CODE;
}

}  // namespace morvo::test
