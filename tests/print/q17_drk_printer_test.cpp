// The print utility printing to queues of a print system started by the test.
#include "print/result_file.h"
#include "q17_drk_run.h"
#include "support/environment_guard.h"
#include "support/private_cups.h"
#include "support/tools/missing_tool.h"
#include "support/tools/run_tool.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>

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

class Q17DrkToAQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
        ASSERT_TRUE(cups.addQueue("biuro", dir / "printed.pdf", true)) << cups.log();
        writeTextLines(dir / "Morvodes.wyd", {"3,10,10", "Zażółć", "10"});
        writeTextLines(dir / "W_KK.txt", {"-1, 1.0, 0.5, 1.0, 5", (dir / "Morvodes.wyd").string()});
    }

    // Runs the job; the utility's notices.
    std::string print(const std::function<void()>& inChild = {})
    {
        return test::runQ17drk(dir.path(), {QString::fromStdString((dir / "W_KK.txt").string())}, runtime.path(),
                               inChild);
    }
    std::string result() const { return readTextLines(dir / "W_X.txt").value().at(0); }

    morvo::test::PrivateCups cups;
    morvo::test::TempDir dir, runtime;
    morvo::test::EnvironmentGuard environment;
};

// The document is spooled beside the job: the temporary folder, missing here, plays no part.
TEST_F(Q17DrkToAQueue, AJobReachesTheQueueWithoutATemporaryFolderAndLeavesNothingBehind)
{
    environment.set("TMPDIR", (dir / "brak").string());
    EXPECT_EQ(print(), "");
    EXPECT_EQ(result(), resultLine(1, 5));
    const auto documents = cups.documents();
    ASSERT_EQ(documents.size(), 1u);
    morvo::test::writeBytes(runtime / "printed.pdf", documents[0]);
    EXPECT_NE(morvo::test::pdfText(runtime / "printed.pdf").find("Zażółć"), std::string::npos);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"Morvodes.wyd", "W_KK.txt", "W_X.txt"}));
}

// Files may not grow past 2 KB, as on a disk that fills: the document cannot be spooled whole.
// It goes nowhere, and the utility says so.
TEST_F(Q17DrkToAQueue, AJobThatCannotBeWrittenWholeGoesNowhereAndIsTold)
{
    const std::string notice = print([] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(result(), resultLine(-1, 0));
    EXPECT_NE(notice.find("Nie udało się zapisać całego wydruku w „" + dir.path().string() + "”"), std::string::npos)
        << notice;
    EXPECT_TRUE(cups.documents().empty());
}

// A picture of the document that cannot be opened (a cleaner removed it): nothing goes to the
// queue, and the notice names the file.
TEST_F(Q17DrkToAQueue, AJobWhosePictureCannotBeOpenedGoesNowhereAndNamesTheFile)
{
    const std::string picture = (dir / "morvorob.bmp").string();
    writeTextLines(dir / "Morvodes.wyd", {"3,10,10", "Zażółć", "5,10,20,20,20", picture});
    const std::string notice = print();
    EXPECT_EQ(result(), resultLine(-1, 0));
    EXPECT_NE(notice.find("Nie można odczytać pliku „" + picture + "”"), std::string::npos) << notice;
    EXPECT_TRUE(cups.documents().empty());
}

}  // namespace
}  // namespace morvo::print
