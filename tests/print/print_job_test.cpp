/*
 * Drives runPrintJob with a fake renderer and a scripted save dialog inside a temporary directory.
 * Each run writes a job file, and the renderer keeps the RenderRequest it receives and returns a
 * chosen RenderResult. The tests then check the request the mode produced and the two numbers left
 * in W_X.txt, as well as failure codes, the job-file fallback in the current directory and the
 * fort.91 debug log.
 */
#include "print/print_job.h"

#include "dialogs/scripted_output_dialogs.h"
#include "print/job_file.h"
#include "print/result_file.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

namespace fs = std::filesystem;

// Runs a test inside a directory of its own and goes back afterwards.
class InDirectory {
public:
    // The previous directory is captured before the change so the destructor can return to it.
    explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) { fs::current_path(directory); }
    ~InDirectory() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// value() throws when W_X.txt is absent, so a missing result file fails the test.
std::string resultIn(const fs::path& directory) { return readTextLines(directory / "W_X.txt").value().at(0); }

class PrintJobTest : public ::testing::Test {
protected:
    // here_ is declared after dir_, so the directory exists before it is entered and is left
    // before TempDir removes it.
    PrintJobTest() : here_(dir_.path())
    {
        // The renderer is faked, so these files only need to exist.
        writeTextLines(dir_ / "Morvodes.wyd", {"10"});
        writeTextLines(dir_ / "Morvodes1.wyd", {"13,1,1", "Strona 1"});
    }

    std::string job(const std::string& options)
    {
        writeTextLines(dir_ / "W_KK.txt", {options, (dir_ / "Morvodes.wyd").string(), (dir_ / "Morvodes1.wyd").string()});
        return (dir_ / "W_KK.txt").string();
    }

    // Runs the job with a renderer that keeps the request and reports the given result.
    void run(const std::optional<std::string>& argument, RenderResult rendered = {5, 9})
    {
        // Reset on each run so the table loop can assert exactly one render per case.
        rendered_ = 0;
        // The request is moved out, so request_ holds only the last rendered request.
        runPrintJob(argument, saveDialog_, [&](RenderRequest& request, DebugLog&) {
            ++rendered_;
            request_ = std::move(request);
            return rendered;
        });
    }

    test::TempDir dir_;
    InDirectory here_;
    // Mode 2 takes the metafile path from this dialog; asked() records every request made to it.
    ScriptedSaveFileDialog saveDialog_{std::string("/chosen/Wyniki.emf")};
    RenderRequest request_;
    int rendered_ = 0;
};

TEST_F(PrintJobTest, ChoosesTheOutputByTheMode)
{
    struct Case {
        const char* options;
        OutputKind output;
        bool defaultPrinter;
        std::string metafile;
        bool marginsZero;
    };
    // Mode -2 places $a1.emf next to the job's files.
    const std::string dir = dir_.path().string() + "/";
    // Printer output goes to the default printer except for modes 1 and 7. Metafile and clipboard
    // output zero the left, right and top margins.
    const Case table[] = {
        {"1, 1.0, 0.5, 1.0, 5", OutputKind::Printer, false, "", false},
        {"-1, 1.0, 0.5, 1.0, 5", OutputKind::Printer, true, "", false},
        {"0", OutputKind::Printer, true, "", false},
        {"7", OutputKind::Printer, false, "", false},
        {"-2", OutputKind::MetafileFile, true, dir + "$a1.emf", true},
        {"2", OutputKind::MetafileFile, true, "/chosen/Wyniki.emf", true},
        {"3", OutputKind::Clipboard, true, "", true},
        {"-3", OutputKind::Clipboard, true, "", true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.options);
        run(job(c.options));
        ASSERT_EQ(rendered_, 1);
        EXPECT_EQ(request_.output, c.output);
        if (c.output == OutputKind::Printer) {
            EXPECT_EQ(request_.defaultPrinter, c.defaultPrinter);
        }
        EXPECT_EQ(request_.metafile, c.metafile);
        EXPECT_EQ(request_.margins.left == 0 && request_.margins.right == 0 && request_.margins.top == 0,
                  c.marginsZero);
        EXPECT_TRUE(request_.header.has_value());
        EXPECT_EQ(request_.documentName, "Morvodes.wyd");
        // The result file repeats the renderer's 5 and 9.
        EXPECT_EQ(resultIn(dir_.path()), resultLine(5, 9));
    }
    // Of all eight modes, only mode 2 opened the dialog.
    ASSERT_EQ(saveDialog_.asked().size(), 1u);
    const SaveFileRequest& asked = saveDialog_.asked()[0];
    EXPECT_EQ(asked.title, "DRUKUJ");
    EXPECT_EQ(asked.defaultExtension, "emf");
    EXPECT_EQ(asked.filters[1].description, "All  Files (*.*)");
}

TEST_F(PrintJobTest, PassesOptionsToTheRenderer)
{
    // Blank-form options. j_p 1 gives landscape and 0 gives portrait.
    run(job("1 0.8 0.4 0.9 7 90 1"));
    EXPECT_EQ(request_.margins.left, 0.8);
    EXPECT_EQ(request_.margins.right, 0.4);
    EXPECT_EQ(request_.margins.top, 0.9);
    EXPECT_EQ(request_.nr_s, 7);
    EXPECT_EQ(request_.j_c, 90);
    EXPECT_EQ(request_.orientation, device::Orientation::Landscape);
    run(job("1 0.8 0.4 0.9 7 90 0"));
    EXPECT_EQ(request_.orientation, device::Orientation::Portrait);
}

TEST_F(PrintJobTest, CancelledSaveDialogRendersNothing)
{
    // A dialog answering nullopt cancels: nothing is rendered, no metafile appears and the result
    // is 0, 0.
    ScriptedSaveFileDialog cancel{std::nullopt};
    runPrintJob(job("2"), cancel, [&](RenderRequest&, DebugLog&) {
        ++rendered_;
        return RenderResult{1, 1};
    });
    EXPECT_EQ(rendered_, 0);
    EXPECT_EQ(resultIn(dir_.path()), resultLine(0, 0));
    EXPECT_FALSE(fs::exists(dir_ / "$a1.emf"));
}

TEST_F(PrintJobTest, FailuresEndInTheirResultCodes)
{
    struct Case {
        std::vector<std::string> lines;
        long result;
    };
    // -12 comes from unreadable options. -13 comes from a blank main path or one naming no file.
    const Case table[] = {
        {{"1, 1.0"}, -12},
        {{"x 1", (dir_ / "Morvodes.wyd").string()}, -12},
        {{"1, 1.0", "   "}, -13},
        {{"1, 1.0", (dir_ / "missing.wyd").string()}, -13},
    };
    for (const auto& c : table) {
        writeTextLines(dir_ / "W_KK.txt", c.lines);
        run((dir_ / "W_KK.txt").string());
        EXPECT_EQ(rendered_, 0);
        EXPECT_EQ(resultIn(dir_.path()), resultLine(c.result, 0));
    }
}

TEST_F(PrintJobTest, AFailureWhileRenderingStillWritesTheResultFile)
{
    // An exception thrown by the renderer still ends in a result file holding kJobFailed.
    runPrintJob(job("-1"), saveDialog_, [](RenderRequest&, DebugLog&) -> RenderResult { throw std::bad_alloc(); });
    EXPECT_EQ(resultIn(dir_.path()), resultLine(kJobFailed, 0));
}

TEST_F(PrintJobTest, WithoutAJobFileTheResultGoesToTheCurrentDirectory)
{
    test::TempDir elsewhere;
    // With no argument, or one naming no file, -11 goes to the current directory.
    InDirectory there(elsewhere.path());
    run(std::nullopt);
    EXPECT_EQ(resultIn(elsewhere.path()), resultLine(-11, 0));
    run((dir_ / "none.txt").string());
    EXPECT_EQ(resultIn(elsewhere.path()), resultLine(-11, 0));
}

TEST_F(PrintJobTest, FallsBackToTheJobFileInTheCurrentDirectory)
{
    // Both spellings of the name are found. Two lines give no header, and the metafile is the bare
    // "$a1.emf".
    for (const char* name : {"W_KK.txt", "W_KK.TXT"}) {
        test::TempDir elsewhere;
        InDirectory there(elsewhere.path());
        writeTextLines(elsewhere / name, {"-2", (dir_ / "Morvodes.wyd").string()});
        run((dir_ / "none.txt").string());
        EXPECT_EQ(request_.metafile, "$a1.emf");
        EXPECT_FALSE(request_.header.has_value());
        EXPECT_EQ(resultIn(elsewhere.path()), resultLine(5, 9));
    }
}

// fort.91 is written only when it already exists, and then it starts over with the parameter line.
TEST_F(PrintJobTest, WritesTheDebugLogOnlyWhenItExists)
{
    const std::string path = job("3");
    run(path);
    EXPECT_FALSE(fs::exists(dir_ / "fort.91"));

    test::writeBytes(dir_ / "fort.91", "old content that goes\r\n");
    run(path);
    const auto log = readTextLines(dir_ / "fort.91").value();
    ASSERT_GE(log.size(), 8u);
    // The argument's length is right-aligned in 8 columns: a path of 40 characters gives six
    // spaces, then 40.
    EXPECT_EQ(log[0], " Parametr n2=" + std::string(8 - std::to_string(path.size()).size(), ' ') +
                          std::to_string(path.size()));
    EXPECT_EQ(log[1], path);
    // The options line is echoed, padded to 80 columns and closed by a quote.
    EXPECT_EQ(log[2], "Bufd=3" + std::string(79, ' ') + "\"");
    // Defaults fill the fields that "3" left out.
    EXPECT_EQ(log[3], " kod mar_h  mar_hr  mar_v  nr_s  j_c j_p=       3    1.00    0.50    1.00       1      -2      -3");
    EXPECT_EQ(log[5], " isok po Print unit=           5");
    EXPECT_NE(log.back().find("W_X.txt"), std::string::npos);
}

// Each number is right-aligned in 12 columns and the file ends in CRLF. Writing into a missing
// directory returns false.
TEST(ResultFile, HoldsTwoNumbersInTwelveColumnsEach)
{
    EXPECT_EQ(resultLine(1, 8), "           1           8");
    EXPECT_EQ(resultLine(-11, 0), "         -11           0");
    test::TempDir dir;
    EXPECT_TRUE(writeResultFile(dir / "W_X.txt", 3, 4));
    EXPECT_EQ(test::readBytes(dir / "W_X.txt"), "           3           4\r\n");
    EXPECT_FALSE(writeResultFile(dir / "missing" / "W_X.txt", 3, 4));
}

}  // namespace
}  // namespace morvo::print
