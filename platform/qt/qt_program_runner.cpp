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
    while (waitForProcess(pid, 50) == ProcessWait::TimedOut) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!running_) return Outcome::Stopped;
        if (waited.elapsed() > limit_.count()) {
            endProcess(pid);
            return Outcome::Abandoned;
        }
    }
    return running_ ? Outcome::Ended : Outcome::Stopped;
}

void QtProgramRunner::stop()
{
    if (!running_) return;
    endProcess(*running_);
    running_.reset();
}

}  // namespace morvo
