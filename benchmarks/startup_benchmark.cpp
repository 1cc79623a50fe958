// Time from the start of the main design program's process to its input form shown, offscreen,
// with the shipped files of the program directory. Run: build/benchmarks/startup_benchmark
// It starts itself again as the program, once per run, and prints the times in milliseconds.
#include "startup.h"
#include "support/temp_dir.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 20;
constexpr const char* kProgramRole = "--as-program";

// The program: its directory a fresh one with the shipped files; it tells the launcher on its
// standard output when the form is shown, and ends.
int runAsProgram(int argc, char** argv)
{
    morvo::test::TempDir dir;
    for (const char* file : {"Morvopl.txt", "Morvo.html", "Q17_drk"})
        fs::create_symlink(fs::path(MORVO_PROGRAM_DIR) / file, dir / file);
    return morvo::runMorvodes(argc, argv, dir.path(), [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
}

// One run: milliseconds from the spawn of the process to its word that the form is shown.
double timeOneStart(const char* self)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* const arguments[] = {const_cast<char*>(self), const_cast<char*>(kProgramRole), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    if (posix_spawn(&child, self, &actions, nullptr, arguments, environ) != 0) std::exit(1);
    ::close(pipeEnds[1]);
    char word[16] = {};
    const ssize_t got = ::read(pipeEnds[0], word, sizeof word - 1);
    const auto shown = Clock::now();
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (got <= 0 || std::strncmp(word, "shown", 5) != 0) {
        std::fprintf(stderr, "the program did not show its form\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(shown - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // offscreen unless the caller names a platform
    if (argc > 1 && std::strcmp(argv[1], kProgramRole) == 0) return runAsProgram(argc, argv);

    const std::string self = fs::canonical("/proc/self/exe").string();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(timeOneStart(self.c_str()));
    std::sort(times.begin(), times.end());
    std::printf("start to input form shown, %d runs: fastest %.0f ms, median %.0f ms, slowest %.0f ms\n", kRuns,
                times.front(), times[times.size() / 2], times.back());
    return 0;
}
