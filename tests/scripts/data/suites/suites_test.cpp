/*
 * Small suites with known outcomes for the test-command checks: one passing test, a shared set-up
 * that fails, a shared tear-down that fails, and three tests that do not run (missing tool,
 * skipped by hand, disabled).
 */
#include "support/tools/missing_tool.h"

#include <gtest/gtest.h>

TEST(Passes, EveryCheckHolds)
{
    EXPECT_EQ(2 + 2, 4);
}

class SetUpFails : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GTEST_FAIL() << "the shared set-up failed"; }
};

TEST_F(SetUpFails, WouldPass) {}

class TearDownFails : public ::testing::Test {
protected:
    static void TearDownTestSuite() { GTEST_FAIL() << "the shared tear-down failed"; }
};

TEST_F(TearDownFails, Passes) {}

TEST(Skips, ForAToolThisMachineLacks)
{
    MORVO_SKIP_WITHOUT_TOOL("no such tool is installed");
}

TEST(Skips, ItselfWithAReason)
{
    GTEST_SKIP() << "skipped by hand";
}

TEST(Skips, DISABLED_UntilItIsMended) {}
