// The print utility as the design programs run it: a separate process, hidden, no display.
#include "bitmap_files.h"
#include "device/emf/emf_reader.h"
#include "device/text_run.h"
#include "print/result_file.h"
#include "q17_drk_run.h"
#include "report_like_document.h"
#include "support/environment_guard.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>

namespace morvo::print {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh job directory dir_ and a separate runtime_ folder that runQ17drk passes
// to the child as its runtime directory, so runs share nothing through either.
class Q17DrkTest : public ::testing::Test {
protected:
    // Writing the default document in the constructor lets every test find a readable document at
    // document(); ReportTest's constructor runs after this one and overwrites it.
    Q17DrkTest() { writeTextLines(dir_ / "Morvodes.wyd", {"3,10,10", "Zażółć", "10"}); }

    // Runs the program in the directory; its standard error.
    std::string run(const fs::path& workingDirectory, const QStringList& arguments)
    {
        // runQ17drk waits at most 60 s and expects a normal exit with code 0, so a run that blocks
        // on a dialog fails the test instead of hanging it; only standard error comes back, and
        // the result is read from W_X.txt.
        return test::runQ17drk(workingDirectory, arguments, runtime_.path());
    }

    // Writes the job and runs the program on it; the result line it leaves beside the job.
    std::string runJob(const std::vector<std::string>& job)
    {
        writeTextLines(dir_ / "W_KK.txt", job);
        // runJob is called several times in one test, so the previous result is removed first; a
        // run that writes nothing then yields "no result file" rather than the line of the job
        // before.
        fs::remove(dir_ / "W_X.txt");
        run(dir_.path(), {QString::fromStdString((dir_ / "W_KK.txt").string())});
        return readTextLines(dir_ / "W_X.txt").value_or(std::vector<std::string>{"no result file"}).at(0);
    }

    std::string document() const { return (dir_ / "Morvodes.wyd").string(); }

    morvo::test::TempDir dir_;
    morvo::test::TempDir runtime_;
};

// Cases are traced in order: a job line with no document line, or a first line that is not a
// number even with a valid document, gives -12; an empty or nonexistent document path gives -13.
TEST_F(Q17DrkTest, FailuresReachTheResultFile)
{
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5"}), resultLine(-12, 0));
    EXPECT_EQ(runJob({"nothing", document()}), resultLine(-12, 0));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5", ""}), resultLine(-13, 0));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 5", (dir_ / "missing.wyd").string()}), resultLine(-13, 0));
}

TEST_F(Q17DrkTest, WithoutAJobFileTheResultIsMinus11InTheCurrentDirectory)
{
    // With no arguments at all the result still lands in the working directory, which is why run
    // is given dir_ as that directory.
    run(dir_.path(), {});
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-11, 0));
}

TEST_F(Q17DrkTest, FallsBackToTheUpperCaseJobFileInTheCurrentDirectory)
{
    writeTextLines(dir_ / "W_KK.TXT", {"x"});
    // The named job file does not exist, so the upper-case W_KK.TXT in the working directory is
    // read; its lone line "x" is unusable, and the -12 it causes proves that file was the one
    // taken.
    run(dir_.path(), {QString::fromStdString((dir_ / "elsewhere.txt").string())});
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-12, 0));
}

TEST_F(Q17DrkTest, DialogsThatCannotBeShownWithoutADisplay)
{
    // runQ17drk removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, so neither dialog can
    // appear.
    EXPECT_EQ(runJob({"2, 1.0, 0.5, 1.0, 1", document()}), resultLine(0, 0));  // save dialog: as cancelled
    EXPECT_FALSE(fs::exists(dir_ / "$a1.emf"));
    EXPECT_EQ(runJob({"1, 1.0, 0.5, 1.0, 1", document()}), resultLine(-2, 0));  // print dialog: failed
}

TEST_F(Q17DrkTest, NoDefaultPrinterGivesMinus6)
{
    morvo::test::EnvironmentGuard environment;
    // CUPS_SERVER, read by the CUPS client library, names a socket no server listens on, so no
    // default printer can be found.
    environment.set("CUPS_SERVER", (dir_ / "no-cups.sock").string());  // no print system answers
    EXPECT_EQ(runJob({"-1, 1.0, 0.5, 1.0, 1", document()}), resultLine(-6, 0));
}

// The texts of a metafile, one string each.
std::vector<std::string> metafileTexts(const fs::path& file)
{
    // A parse failure both fails the current test through EXPECT_TRUE and returns an empty list,
    // so the callers' holds checks fail rather than dereferencing an empty result.
    const auto document = device::readEmf(morvo::test::readBytes(file));
    EXPECT_TRUE(document) << file;
    std::vector<std::string> texts;
    if (!document) return texts;
    for (const auto& record : document->records)
        if (const auto* text = std::get_if<device::emf::TextOut>(&record)) texts.push_back(toUtf8(text->text));
    return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text)
{
    // Matches whole strings only: a text split over two records does not match.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Replaces the one-line document with the report-like one and adds the page header file, passed as
// the job's third line.
class ReportTest : public Q17DrkTest {
protected:
    ReportTest()
    {
        // The picture named twice in the report document must exist before the run, or the output
        // fails as in APictureThatCannotBeOpenedFailsTheOutputWithTheFileNamed.
        morvo::test::writeBytes(dir_ / "Morvoogo2.bmp", test::bitmapBytes(40, 16, 16));
        writeTextLines(dir_ / "Morvodes1.wyd", test::reportPageHeader());
        writeTextLines(dir_ / "Morvodes.wyd", test::reportLikeDocument((dir_ / "Morvoogo2.bmp").string()));
    }
    std::string header() const { return (dir_ / "Morvodes1.wyd").string(); }
};

TEST_F(ReportTest, MetafilesRepeatTheHeaderAndNumberThePagesFromTheFirstPageNumber)
{
    const std::string result = runJob({"-2, 1.0, 0.5, 1.0, 7", document(), header()});
    std::vector<fs::path> pages{dir_ / "$a1.emf"};
    // Pages are $a1.emf, then $a1_1.emf, $a1_2.emf and so on; the loop stops at the first missing
    // index, so pages.size() is the page count.
    while (fs::exists(dir_ / ("$a1_" + std::to_string(pages.size()) + ".emf")))
        pages.push_back(dir_ / ("$a1_" + std::to_string(pages.size()) + ".emf"));
    ASSERT_GE(pages.size(), 3u);
    // The second result value is the first page number plus the page count: three pages give 7 + 3
    // = 10.
    EXPECT_EQ(result, resultLine(1, 7 + static_cast<long>(pages.size())));

    int body = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(pages[page]);
        const auto texts = metafileTexts(pages[page]);
        EXPECT_TRUE(holds(texts, test::kReportTitle));
        // Page index 2 must show "Strona    9", with the header's spacing kept before the number.
        EXPECT_TRUE(holds(texts, "Strona    " + std::to_string(7 + page)));
        // The report has 135 "Wiersz " lines and 15 "Naprężenia" lines (i % 10 == 9 for i below
        // 150); a line drawn on two pages or lost at a page break changes the total.
        for (const auto& text : texts) body += text.starts_with("Wiersz ") || text.starts_with("Naprężenia");
    }
    EXPECT_EQ(body, 150);  // every body line once
    EXPECT_TRUE(holds(metafileTexts(pages.back()), "Naprężenia w kotwie nr 149"));
}

TEST_F(ReportTest, TheClipboardGetsTheWholeDocumentAsOnePicture)
{
    EXPECT_EQ(runJob({"3", document(), header()}), resultLine(1, 2));
    const fs::path store = dir_ / "enhanced-metafile.emf";  // beside the job
    ASSERT_TRUE(fs::exists(store));
    const auto texts = metafileTexts(store);
    EXPECT_TRUE(holds(texts, test::kReportTitle));
    EXPECT_TRUE(holds(texts, "Naprężenia w kotwie nr 149"));
    // A count of exactly one shows the single picture does not repeat the header per page, as the
    // metafile set does.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), test::kReportTitle), 1);
}

// Files may not grow past 4 KB, as on a disk that fills: a page of the metafile set, or the
// clipboard's picture, does not fit. The failure is told with the file and fails the job rather
// than passing for a cancel, and what stood at the output's names before stays as it was.
TEST_F(ReportTest, AnOutputThatDoesNotFitIsToldAndLeavesWhatStoodBefore)
{
    struct Case {
        const char* job;
        std::vector<std::string> before;
        std::string told;
    };
    // For the metafile set only the stem "$a1" is expected in the notice, since the match is by
    // prefix and any page may be the one that overflows.
    const Case cases[] = {
        {"-2, 1.0, 0.5, 1.0, 7", {"$a1.emf", "$a1_1.emf", "$a1_2.emf"}, "$a1"},
        {"3", {"enhanced-metafile.emf"}, "enhanced-metafile.emf”: błąd systemu (File too large)."},
    };
    const auto names = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) names.insert(entry.path().filename());
        return names;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        for (const auto& name : c.before) morvo::test::writeBytes(dir_ / name, "before " + name);
        writeTextLines(dir_ / "W_KK.txt", {c.job, document(), header()});
        fs::remove(dir_ / "W_X.txt");
        // The snapshot is taken after the job file is written and the stale result removed, so the
        // later comparison sees only what the run itself added.
        const auto before = names();
        const std::string notice =
            test::runQ17drk(dir_.path(), {QString::fromStdString((dir_ / "W_KK.txt").string())}, runtime_.path(), [] {
                ::signal(SIGXFSZ, SIG_IGN);
                // The limit holds only in the child; ignoring SIGXFSZ makes an oversized write
                // fail with "File too large" instead of killing the process, which would also fail
                // runQ17drk's normal-exit check.
                const rlimit limit{4096, 4096};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-1, 0));
        EXPECT_NE(notice.find("Nie można zapisać pliku „" + (dir_ / c.told).string()), std::string::npos) << notice;
        // The run adds W_X.txt, so it is removed before the names are compared; any leftover
        // partial output then makes the sets differ.
        fs::remove(dir_ / "W_X.txt");
        EXPECT_EQ(names(), before);
        for (const auto& name : c.before) EXPECT_EQ(morvo::test::readBytes(dir_ / name), "before " + name);
    }
}

TEST_F(Q17DrkTest, ABrokenBitmapIsReportedWithoutWaitingForAnAnswer)
{
    // The file begins with the bitmap signature but is far too short to hold a header.
    morvo::test::writeBytes(dir_ / "broken.bmp", "BM broken");
    writeTextLines(dir_ / "Morvodes.wyd", {"5,10,10", (dir_ / "broken.bmp").string(), "3,10,40", "dalej"});
    writeTextLines(dir_ / "W_KK.txt", {"-2, 1.0, 0.5, 1.0, 1", document()});
    const std::string errors = run(dir_.path(), {QString::fromStdString((dir_ / "W_KK.txt").string())});
    // The decoder's message goes to standard error; a message box waiting for an answer would
    // instead run into runQ17drk's 60 s limit.
    EXPECT_NE(errors.find("DIB information header: Cannot read DIB header"), std::string::npos) << errors;
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(1, 1));
    // The job still succeeds, and the text placed after the broken picture is drawn.
    EXPECT_TRUE(holds(metafileTexts(dir_ / "$a1.emf"), "dalej"));
}

// A picture of the document that cannot be opened (a cleaner removed it) fails the metafiles and
// the clipboard's picture alike: nothing is left of them, not even the pages drawn before it, and
// the notice names the file.
TEST_F(Q17DrkTest, APictureThatCannotBeOpenedFailsTheOutputWithTheFileNamed)
{
    // The picture is never created, so opening it fails wherever it is met.
    const fs::path picture = dir_ / "morvorob.bmp";
    writeTextLines(dir_ / "Morvodes.wyd", {"3,10,10", "Zażółć", "10", "5,10,20,20,20", picture.string()});
    struct Case {
        const char* kod;
        std::vector<fs::path> outputs;
    };
    const Case cases[] = {{"-2", {dir_ / "$a1.emf", dir_ / "$a1_1.emf"}}, {"3", {dir_ / "enhanced-metafile.emf"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        writeTextLines(dir_ / "W_KK.txt", {std::string(c.kod) + ", 1.0, 0.5, 1.0, 1", document()});
        const std::string errors = run(dir_.path(), {QString::fromStdString((dir_ / "W_KK.txt").string())});
        EXPECT_NE(errors.find("Q17_drk: Nie można odczytać pliku „" + picture.string() + "”"), std::string::npos)
            << errors;
        EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(-1, 0));
        for (const auto& output : c.outputs) EXPECT_FALSE(fs::exists(output)) << output;
    }
}

TEST_F(Q17DrkTest, WritesTheDebugLogWhenItExists)
{
    // An empty fort.91 is created first; the assertions then read the log written into it.
    morvo::test::writeBytes(dir_ / "fort.91", "");
    writeTextLines(dir_ / "W_KK.txt", {"-2", document()});
    // The job file is passed by relative name, resolved against the working directory, and the
    // log's second line records it as given.
    run(dir_.path(), {"W_KK.txt"});
    const auto log = readTextLines(dir_ / "fort.91").value();
    ASSERT_GE(log.size(), 6u);
    // Log lines are compared character for character, leading blanks and field widths included.
    EXPECT_EQ(log[0], " Parametr n2=       8");
    EXPECT_EQ(log[1], "W_KK.txt");
    EXPECT_NE(std::find(log.begin(), log.end(), " isok po Print unit=           1"), log.end());
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with(" buff=10 "); }));
    EXPECT_EQ(readTextLines(dir_ / "W_X.txt").value().at(0), resultLine(1, 1));
}

}  // namespace
}  // namespace morvo::print
