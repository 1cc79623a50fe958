#include "qt/qt_program_runner.h"

#include "process/process.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

namespace morvo {

ProgramRunner::Outcome QtProgramRunner::run(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments)
{
    const auto pid = startProgram(program, arguments);
    if (!pid) return Outcome::NotStarted;
    QElapsedTimer waited;
    waited.start();
    while (waitForProcess(*pid, 50) == ProcessWait::TimedOut) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (waited.elapsed() > limit_.count()) {
            ::kill(*pid, SIGKILL);
            waitForProcess(*pid, -1);
            return Outcome::Abandoned;
        }
    }
    return Outcome::Ended;
}

}  // namespace morvo
