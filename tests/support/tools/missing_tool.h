#pragma once

#include <gtest/gtest.h>

// Ends a test that needs a tool (or a right) this machine lacks. The test command lists the test
// as not run with this reason, and under CI, which installs every tool, fails.
#define MORVO_SKIP_WITHOUT_TOOL(why) GTEST_SKIP() << (why)
