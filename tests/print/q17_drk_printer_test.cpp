// The print utility printing to queues of a print system started by the test.
#include "print/result_file.h"
#include "q17_drk_run.h"
#include "support/private_cups.h"
#include "support/tools/missing_tool.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

// A job to the default printer, stopped by its administrator: the failure reaches the result
// file with no next page, and the notice names the printer and its state.
TEST(Q17DrkPrinter, AStoppedDefaultQueueFailsTheJobAndSaysWhy)
{
    morvo::test::PrivateCups cups;
    if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
    morvo::test::TempDir dir, runtime;
    ASSERT_TRUE(cups.addQueue("biuro", dir / "printed.pdf", true)) << cups.log();
    ASSERT_TRUE(cups.run({"cupsdisable", "biuro"}));
    writeTextLines(dir / "Morvodes.wyd", {"3,10,10", "Zażółć", "10"});
    writeTextLines(dir / "W_KK.txt", {"-1, 1.0, 0.5, 1.0, 5", (dir / "Morvodes.wyd").string()});

    const std::string notice = test::runQ17drk(dir.path(), {QString::fromStdString((dir / "W_KK.txt").string())},
                                               runtime.path());
    EXPECT_EQ(readTextLines(dir / "W_X.txt").value().at(0), resultLine(-1, 0));
    EXPECT_NE(notice.find("Drukarka „biuro” jest zatrzymana"), std::string::npos) << notice;
    EXPECT_FALSE(std::filesystem::exists(dir / "printed.pdf"));
}

}  // namespace
}  // namespace morvo::print
