#pragma once

namespace morvo::test {

// Runs the selected tests and gives the exit code that tells CTest how they went: 0 when every
// one ran and passed; the skipped-test code when nothing failed but a test did not run; 1 on any
// failure, a suite's shared set-up or tear-down among them, even where gtest marks its tests
// skipped. Each test that did not run is also appended, with its reason, to the file
// MORVO_SKIPPED_TESTS names, which the test command lists.
int runTests();

}  // namespace morvo::test
