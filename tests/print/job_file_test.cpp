/*
 * Checks how readOptionsLine parses a job's options line, in comma form and blank-separated form,
 * into JobOptions (kod, mar_h, mar_hr, mar_v, nr_s, j_c, j_p), and how readJob turns a job's lines
 * into a Job or a long result code.
 */
#include "print/job_file.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

TEST(OptionsLine, ReadsBothFormsWithTheirDefaults)
{
    struct Case {
        std::string line;
        JobOptions options;
    };
    // Fields past the seventh are dropped ("…,1,9"). In blank form a nonpositive nr_s ends as 1,
    // while the comma form keeps -4. In the last row "999" starts at column 78, under the padding,
    // so it is never read.
    const Case table[] = {
        // comma form: empty or unreadable fields keep the default, j_p becomes 0
        {"1, 1.0, 0.5, 1.0, 5", {1, 1.0, 0.5, 1.0, 5, -2, 0}},
        {"-3, 1.0, 0.5, 1.0, 1", {-3, 1.0, 0.5, 1.0, 1, -2, 0}},
        {"1,1,0.5,1,-4", {1, 1.0, 0.5, 1.0, -4, -2, 0}},
        {"2,,,,,,1", {2, 1.0, 0.5, 1.0, 1, -2, 1}},
        {"abc,2", {1, 2.0, 0.5, 1.0, 1, -2, -3}},
        {"1,1,1,1,1,100,1,9", {1, 1.0, 1.0, 1.0, 1, 100, 1}},
        {"2 ,0.75 x,0.5", {2, 0.75, 0.5, 1.0, 1, -2, -3}},
        // blank form: columns 78-85 hold "-1 -2 -3" while the seven numbers are read
        {"3", {3, 1.0, 0.5, 1.0, 1, -2, -3}},
        {"2 1.0 0.5", {2, 1.0, 0.5, 1.0, 1, -2, -3}},
        {"1 1.0 0.5 1.0", {1, 1.0, 0.5, 1.0, 1, -2, -3}},
        {"2 1.0 0.5 1.0 5", {2, 1.0, 0.5, 1.0, 5, -1, -2}},
        {"1 1.0 0.5 1.0 5 100", {1, 1.0, 0.5, 1.0, 5, 100, -1}},
        {"-2 0.8 0.4 0.9 7 90 1", {-2, 0.8, 0.4, 0.9, 7, 90, 1}},
        {"1 1 0.5 1 -4 0 0", {1, 1.0, 0.5, 1.0, 1, 0, 0}},
        {"1 abc 0.5 1.0 5 0 0", {1, 1.0, 0.5, 1.0, 1, -2, -3}},
        {"7", {7, 1.0, 0.5, 1.0, 1, -2, -3}},
        {"1 2 3 4" + std::string(70, ' ') + "999", {1, 2.0, 3.0, 4.0, 1, -2, -3}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(readOptionsLine(c.line), c.options);
    }
}

// An empty line, or a first field that is not an integer such as "x" or "1.5", gives nullopt.
TEST(OptionsLine, BlankFormWithoutAReadableKodIsRefused)
{
    EXPECT_EQ(readOptionsLine(""), std::nullopt);
    EXPECT_EQ(readOptionsLine("x 1 2"), std::nullopt);
    EXPECT_EQ(readOptionsLine("1.5 1 2"), std::nullopt);
}

// Paths are kept whole, even past 120 characters, with trailing blanks trimmed. A third line that
// is missing or blank leaves headerFile empty.
TEST(JobFile, ReadsPathsWholeAndTheHeaderOnlyWhenGiven)
{
    const std::string longPath = "/work/" + std::string(120, 'a') + "/Morvodes.wyd";
    const auto job = readJob({"1, 1.0, 0.5, 1.0, 5", longPath + "   ", "/work/Morvodes1.wyd  "});
    ASSERT_TRUE(std::holds_alternative<Job>(job));
    EXPECT_EQ(std::get<Job>(job).mainFile, longPath);
    EXPECT_EQ(std::get<Job>(job).headerFile, "/work/Morvodes1.wyd");
    EXPECT_EQ(std::get<Job>(job).options.nr_s, 5);

    const auto twoLines = readJob({"3", "/work/Morvodes.wyd"});
    EXPECT_EQ(std::get<Job>(twoLines).headerFile, std::nullopt);
    const auto blankThird = readJob({"3", "/work/Morvodes.wyd", "    "});
    EXPECT_EQ(std::get<Job>(blankThird).headerFile, std::nullopt);
}

// Fewer than two lines or an unreadable options line give kJobUnreadable. A blank main path gives
// kNoMainFile.
TEST(JobFile, FailuresGiveTheirResultCodes)
{
    EXPECT_EQ(std::get<long>(readJob({})), kJobUnreadable);
    EXPECT_EQ(std::get<long>(readJob({"1, 1.0"})), kJobUnreadable);
    EXPECT_EQ(std::get<long>(readJob({"x", "/work/Morvodes.wyd"})), kJobUnreadable);
    EXPECT_EQ(std::get<long>(readJob({"1, 1.0", "   "})), kNoMainFile);
}

}  // namespace
}  // namespace morvo::print
