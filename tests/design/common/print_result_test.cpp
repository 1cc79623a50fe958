/*
 * Tests reading the print-result file in a directory. With no file there is no result. A line of
 * two right-aligned integers gives the code wynik and the next page nr_nast. nextPageAfterPrint
 * returns 13 for code 1 and page 13, and nothing for code −6 and page 0.
 */
#include "common/print_result.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(PrintResult, ReadsTheCodeAndTheNextPage)
{
    test::TempDir dir;
    EXPECT_FALSE(readPrintResult(dir.path()));
    test::writeBytes(dir / kPrintResultFileName, "           1          13\r\n");
    const auto result = readPrintResult(dir.path());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->wynik, 1);
    EXPECT_EQ(result->nr_nast, 13);
    EXPECT_EQ(nextPageAfterPrint(dir.path()), 13);
    test::writeBytes(dir / kPrintResultFileName, "          -6           0\r\n");
    EXPECT_EQ(readPrintResult(dir.path())->wynik, -6);
    EXPECT_FALSE(nextPageAfterPrint(dir.path()));
}

}  // namespace
}  // namespace morvo
