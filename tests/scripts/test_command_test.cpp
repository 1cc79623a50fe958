// The test command, run on a small project whose tests are built and registered as this
// project's own (data/suites): a test that did not run never passes it.
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using morvo::test::TempDir;

const std::string kSource = MORVO_SOURCE_DIR;

struct CommandRun {
    int exitCode = -1;
    std::string output;
};

// Runs a command line of our own paths through the shell, its standard error with its output.
CommandRun run(const std::string& command)
{
    CommandRun result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, read);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string shellQuoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

class TestCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        build_ = new TempDir;
        const CommandRun configured = run("cmake -G Ninja -S " + shellQuoted(fs::path(MORVO_TEST_DATA) / "suites") +
                                          " -B " + shellQuoted(build_->path()) +
                                          " -DMORVO_SOURCE_DIR=" + shellQuoted(kSource));
        ASSERT_EQ(configured.exitCode, 0) << configured.output;
        const CommandRun built = run("cmake --build " + shellQuoted(build_->path()));
        ASSERT_EQ(built.exitCode, 0) << built.output;
    }

    static void TearDownTestSuite() { delete build_; }

    // The command's run of the suites' tests that the pattern selects, with CI=true or without CI.
    static CommandRun runTests(const std::string& pattern, bool underCi)
    {
        return run(std::string(underCi ? "env CI=true " : "env -u CI ") + shellQuoted(fs::path(kSource) / "scripts/run_tests.sh") +
                   " " + shellQuoted(build_->path()) + " -R '" + pattern + "'");
    }

    static TempDir* build_;
};

TempDir* TestCommand::build_ = nullptr;

// What the run printed after CTest's own summary.
std::string lastLines(const std::string& output)
{
    const auto summary = output.rfind("Total Test time");
    return summary == std::string::npos ? std::string() : output.substr(summary);
}

struct Case {
    const char* pattern;
    bool passes;
    std::vector<std::string> told;
};

TEST_F(TestCommand, FailsWhereASuitesSharedSetUpOrTearDownFailsAndPassesWhereAllRan)
{
    const Case cases[] = {
        {"^Passes\\.", true, {}},
        {"^SetUpFails\\.", false, {"the shared set-up failed", "SetUpFails: SetUpTestSuite or TearDownTestSuite"}},
        {"^TearDownFails\\.", false, {"the shared tear-down failed"}},
    };
    for (const Case& c : cases) {
        for (const bool underCi : {false, true}) {
            SCOPED_TRACE(std::string(c.pattern) + (underCi ? " under CI" : " outside CI"));
            const CommandRun result = runTests(c.pattern, underCi);
            EXPECT_EQ(result.exitCode == 0, c.passes) << result.output;
            EXPECT_EQ(result.output.find(", 0 tests failed") != std::string::npos, c.passes) << result.output;
            for (const auto& text : c.told) EXPECT_NE(result.output.find(text), std::string::npos) << text;
        }
    }
}

TEST_F(TestCommand, ListsEachTestThatDidNotRunWithItsReasonAndUnderCiFails)
{
    const std::vector<std::string> notRun = {
        "Skips.ForAToolThisMachineLacks: no such tool is installed",
        "Skips.ItselfWithAReason: skipped by hand",
        "Skips.DISABLED_UntilItIsMended: disabled, or no test has this name",
    };
    for (const bool underCi : {false, true}) {
        SCOPED_TRACE(underCi ? "under CI" : "outside CI");
        const CommandRun result = runTests("^Skips\\.", underCi);
        EXPECT_EQ(result.exitCode == 0, !underCi) << result.output;
        for (const auto& line : notRun) EXPECT_NE(lastLines(result.output).find(line), std::string::npos) << line;
    }
}

// A test that did not run and cannot be listed (the list cannot be written) fails rather than
// going unseen.
TEST_F(TestCommand, ATestNotRunThatCannotBeListedFails)
{
    const CommandRun result = run("env MORVO_SKIPPED_TESTS=" + shellQuoted(build_->path() / "no-such-folder/skipped") +
                                  " " + shellQuoted(build_->path() / "tests/suites_tests") +
                                  " --gtest_filter=Skips.ItselfWithAReason");
    EXPECT_EQ(result.exitCode, 1) << result.output;
}

}  // namespace
