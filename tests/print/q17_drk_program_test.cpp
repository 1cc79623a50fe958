// The print utility as the design programs run it: a separate process, hidden, no display.
#include "print/result_file.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

namespace fs = std::filesystem;

class Q17DrkTest : public ::testing::Test {
protected:
    Q17DrkTest() { writeTextLines(dir_ / "Morvodes.wyd", {"3,10,10", "Zażółć", "10"}); }

    // Runs the program in the directory, without a display and with the user's runtime folder
    // in the test's own directory.
    void run(const fs::path& workingDirectory, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.path().string()));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
        process.start(MORVO_PROGRAM_DIR "/Q17_drk", arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // Writes the job and runs the program on it; the result line it leaves beside the job.
    std::string runJob(const std::vector<std::string>& job)
    {
        writeTextLines(dir_ / "W_KK.txt", job);
        fs::remove(dir_ / "W_X.txt");
        run(dir_.path(), {QString::fromStdString((dir_ / "W_KK.txt").string())});
        return readTextLines(dir_ / "W_X.txt").value_or(std::vector<std::string>{"no result file"}).at(0);
    }

    std::string document() const { return (dir_ / "Morvodes.wyd").string(); }

    test::TempDir dir_;
    test::TempDir runtime_;
};

TEST_F(Q17DrkTest, FailuresReachTheResultFile)
{
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5"}), resultLine(-12, 0));
    EXPECT_EQ(runJob({"nothing", document()}), resultLine(-12, 0));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5", ""}), resultLine(-13, 0));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5", (dir_ / "missing.wyd").string()}), resultLine(-13, 0));
}

TEST_F(Q17DrkTest, WithoutAJobFileTheResultIsMinus11InTheCurrentDirectory)
{
    run(dir_.path(), {});
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-11, 0));
}

TEST_F(Q17DrkTest, FallsBackToTheUpperCaseJobFileInTheCurrentDirectory)
{
    writeTextLines(dir_ / "W_KK.TXT", {"x"});
    run(dir_.path(), {QString::fromStdString((dir_ / "elsewhere.txt").string())});
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-12, 0));
}

TEST_F(Q17DrkTest, DialogsThatCannotBeShownWithoutADisplay)
{
    EXPECT_EQ(runJob({"2, 1.0, 0.5, 1.0, 1", document()}), resultLine(0, 0));  // save dialog: as cancelled
    EXPECT_FALSE(fs::exists(dir_ / "$a1.emf"));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 1", document()}), resultLine(-2, 0));  // print dialog: failed
}

TEST_F(Q17DrkTest, NoDefaultPrinterGivesMinus6)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    EXPECT_EQ(runJob({"-1, 1.0, 0.5, 1.0, 1", document()}), resultLine(-6, 0));
}

TEST_F(Q17DrkTest, WithoutTheInterpreterNothingIsRenderedOrReportedAsDone)
{
    EXPECT_EQ(runJob({"-2, 1.0, 0.5, 1.0, 4", document()}), resultLine(0, 0));
    EXPECT_FALSE(fs::exists(dir_ / "$a1.emf"));
    EXPECT_EQ(runJob({"3", document()}), resultLine(0, 0));
    EXPECT_FALSE(fs::exists(runtime_ / "morvo-clipboard" / "enhanced-metafile.emf"));
}

TEST_F(Q17DrkTest, WritesTheDebugLogWhenItExists)
{
    test::writeBytes(dir_ / "fort.91", "");
    writeTextLines(dir_ / "W_KK.txt", {"-2", document()});
    run(dir_.path(), {"W_KK.txt"});
    const auto log = readTextLines(dir_ / "fort.91").value();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], " Parametr n2=       8");
    EXPECT_EQ(log[1], "W_KK.txt");
    EXPECT_NE(std::find(log.begin(), log.end(), " isok po Print unit=           0"), log.end());
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(0, 0));
}

}  // namespace
}  // namespace morvo::print
