/*
 * Starts a program and waits for it in 50 ms slices, handling pending events other than user input
 * between slices so the windows keep painting. run records the process id in running_ for the
 * length of the wait. stop can run from that event handling: it kills the process and clears
 * running_, and the wait loop then returns Stopped. A program still going past limit_ is killed
 * and reported as Abandoned.
 */
#include "qt/qt_program_runner.h"

#include "process/process.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

namespace morvo {

namespace {

void endProcess(Long pid)
{
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    waitForProcess(pid, -1);
}

}  // namespace

ProgramRunner::Outcome QtProgramRunner::run(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments,
                                            const std::filesystem::path& temporaryFolder)
{
    const auto pid = startProgram(program, arguments, temporaryFolder);
    if (!pid) return Outcome::NotStarted;
    running_ = *pid;
    const Outcome outcome = waitFor(*pid);
    running_.reset();
    return outcome;
}

ProgramRunner::Outcome QtProgramRunner::waitFor(Long pid)
{
    QElapsedTimer waited;
    waited.start();
    ProcessWait wait = ProcessWait::TimedOut;
    while ((wait = waitForProcess(pid, 50)) == ProcessWait::TimedOut && waited.elapsed() <= limit_.count()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // stop() ran during the events just handled and has already killed the process, so there
        // is nothing left to wait for or kill here.
        if (!running_) return Outcome::Stopped;
    }
    if (wait == ProcessWait::Ended) return Outcome::Ended;
    endProcess(pid);  // out of time, or a wait that failed, which tells nothing of its end
    return Outcome::Abandoned;
}

void QtProgramRunner::stop()
{
    if (!running_) return;
    endProcess(*running_);
    running_.reset();
}

}  // namespace morvo
