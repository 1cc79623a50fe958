// The real print utility against hostile jobs: paths that name a directory, a device that never
// ends, a pipe without a writer or nothing; numbers far beyond any page; huge lines and pictures.
// Every job must end soon with its result file, in little memory.
#include "bitmap_files.h"
#include "device/emf/emf_reader.h"
#include "print/draw_command_file.h"
#include "print/drawing_state.h"
#include "print/job_file.h"
#include "print/result_file.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvo::print {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(30);   // far beyond a normal run: a hang
constexpr long kMemoryLimitKiB = 400 * 1024;

struct Ended {
    bool ended = false;
    long peakKiB = 0;   // the program's largest resident set
};

// Runs the print utility without a display in the directory, as the design programs do; ends it
// when it passes the deadline.
Ended runQ17drk(const fs::path& directory, const std::vector<std::string>& arguments)
{
    const fs::path runtime = directory / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(127);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(MORVO_PROGRAM_DIR "/Q17_drk")};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Ended result;
    const auto start = steady_clock::now();
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        if (steady_clock::now() - start > kDeadline) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            return {false, usage.ru_maxrss};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakKiB = usage.ru_maxrss;
    return result;
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string resultIn(const fs::path& directory)
{
    return readTextLines(directory / kPrintResultFileName).value_or(std::vector<std::string>{"no result file"}).at(0);
}

class HostileJobs : public ::testing::Test {
protected:
    HostileJobs()
    {
        fs::create_directory(dir_ / "folder");
        EXPECT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
        writeTextLines(dir_ / "doc.wyd", {"13,10,10", "Strona 1", "3,10,20", "Tekst"});
    }

    // The four paths that name no readable file.
    std::vector<std::pair<std::string, std::string>> hostilePaths() const
    {
        return {{"a directory", (dir_ / "folder").string()},
                {"a device without end", "/dev/zero"},
                {"a pipe without a writer", (dir_ / "fifo").string()},
                {"nothing", (dir_ / "missing").string()}};
    }

    // Runs the job file's lines (none: no job file) with the argument; the result line.
    std::string run(const std::vector<std::string>& job, const std::string& argument)
    {
        const fs::path jobFile = dir_ / "W_KK.txt";
        fs::remove(jobFile);
        fs::remove(dir_ / kPrintResultFileName);
        if (!job.empty()) writeTextLines(jobFile, job);
        const Ended ended = runQ17drk(dir_.path(), {argument});
        EXPECT_TRUE(ended.ended) << "did not end within the deadline";
        EXPECT_LT(ended.peakKiB, kMemoryLimitKiB);
        return resultIn(dir_.path());
    }

    std::string jobFile() const { return (dir_ / "W_KK.txt").string(); }
    std::string doc() const { return (dir_ / "doc.wyd").string(); }

    morvo::test::TempDir dir_;
};

TEST_F(HostileJobs, PathsThatNameNoReadableFileEndInTheirResult)
{
    const std::string metafile = "-2, 1.0, 0.5, 1.0, 1";
    for (const auto& [what, path] : hostilePaths()) {
        SCOPED_TRACE(what);
        // A job file that cannot be read: the program looks for one in its directory; none.
        EXPECT_EQ(run({}, path), resultLine(kNoJobFile, 0));
        EXPECT_EQ(run({metafile, path}, jobFile()), resultLine(kNoMainFile, 0));
        // Without its page header the document is still printed; without a picture it is not.
        EXPECT_EQ(run({metafile, doc(), path}, jobFile()), resultLine(1, 2));
        fs::remove(dir_ / "$a1.emf");
        writeTextLines(dir_ / "bitmap.wyd", {"5,10,10,20,20", path, "13,10,40", "Strona 1"});
        EXPECT_EQ(run({metafile, (dir_ / "bitmap.wyd").string()}, jobFile()), resultLine(kOutputRefused, 0));
        EXPECT_FALSE(fs::exists(dir_ / "$a1.emf"));
    }
}

TEST_F(HostileJobs, NumbersBeyondAnyPageAreDrawnWithinIt)
{
    writeBytes(dir_ / "bmp.bmp", test::bitmapBytes());
    writeTextLines(dir_ / "far.wyd", {"1,1e300,-1e300,1", "3,1e300,1e300,1,1e300,1e300", "W", "3,@1e300,@-1e300", "W",
                                      "4,1e300,1e300,1,1e300,1e300", "6,-1e300,1e300,1,1e300", "5,1e300,1e300,1e300,1e300",
                                      (dir_ / "bmp.bmp").string(), "15,1e300", "9,1e300", "2,2", "1e300 1e300",
                                      "-1e300 -1e300", "13,10,10", "Strona 1"});
    const std::string far = (dir_ / "far.wyd").string();
    struct Case {
        const char* what;
        std::vector<std::string> job;
        std::string result;
    };
    const std::vector<Case> cases{
        {"coordinates and sizes", {"-2, 1.0, 0.5, 1.0, 1", far}, resultLine(1, 2)},
        {"on a page of the printer's size", {"-2, 1e300, 1e300, 1e300, 1", far}, resultLine(1, 2)},
        {"the largest first page", {"-2, 1.0, 0.5, 1.0, 9223372036854775807", doc()}, resultLine(1, kLargestPageNumber)},
        {"the smallest first page", {"-2, 1.0, 0.5, 1.0, -9223372036854775807", doc()}, resultLine(1, -kLargestPageNumber)},
        {"the most characters per line", {"-2, 1.0, 0.5, 1.0, 1, 9223372036854775807", far}, resultLine(1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.job, jobFile()), c.result);
        EXPECT_TRUE(device::readEmf(morvo::test::readBytes(dir_ / "$a1.emf")));
    }
}

TEST_F(HostileJobs, HugeLinesAreRefusedOrLeftOut)
{
    const std::string hugeLine = (dir_ / "huge-line.wyd").string();
    writeBytes(hugeLine, "3,10,10\r\n" + std::string(100u << 20, 'W') + "\r\n");
    EXPECT_EQ(run({"-2, 1.0, 0.5, 1.0, 1", hugeLine}, jobFile()), resultLine(kNoMainFile, 0));
    EXPECT_EQ(run({"-2, 1.0, 0.5, 1.0, 1", doc(), hugeLine}, jobFile()), resultLine(1, 2));
    EXPECT_EQ(run({}, hugeLine), resultLine(kNoJobFile, 0));
}

// One large picture eight times on a page: read once, streamed to the page's file.
TEST_F(HostileJobs, ABitmapUsedOftenIsHeldOnce)
{
    const std::string picture = test::bitmapBytes(40, 4000, 2000, 24);  // 24 MB
    writeBytes(dir_ / "large.bmp", picture);
    std::vector<std::string> main;
    for (int i = 0; i < 8; ++i) main.insert(main.end(), {"5,10," + std::to_string(10 + 30 * i) + ",20,20", (dir_ / "large.bmp").string()});
    writeTextLines(dir_ / "pictures.wyd", main);
    fs::remove(dir_ / kPrintResultFileName);
    writeTextLines(dir_ / "W_KK.txt", {"-2, 1.0, 0.5, 1.0, 1", (dir_ / "pictures.wyd").string()});
    const Ended ended = runQ17drk(dir_.path(), {jobFile()});
    ASSERT_TRUE(ended.ended);
    EXPECT_EQ(resultIn(dir_.path()), resultLine(1, 1));
    EXPECT_GT(fs::file_size(dir_ / "$a1.emf"), 8 * picture.size());
    EXPECT_LT(ended.peakKiB * 1024, static_cast<long>(4 * picture.size()) + 150L * 1024 * 1024) << ended.peakKiB;
}

}  // namespace
}  // namespace morvo::print
