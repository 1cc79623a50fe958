/*
 * Turns the ending signals into a call on the Qt main loop through a self-pipe: the handler only
 * writes a byte, and a socket notifier on the reading end drains the pipe, stops the running other
 * program and then calls the stored end function. The constructor makes the pipe before installing
 * the handlers; the destructor resets the handlers before it clears the write end and closes the
 * pipe.
 */
#include "qt/qt_end_signals.h"

#include "qt/qt_program_runner.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace morvo {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};
// Read by the handler; -1 while no instance exists, so a late write fails instead of reaching a
// reused descriptor.
volatile std::sig_atomic_t writeEnd = -1;

// Async-signal-safe: a write to a pipe that does not block.
void noteSignal(int)
{
    // errno is kept because the handler can interrupt code that is about to read it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

QtEndSignals::QtEndSignals(QtProgramRunner& programs, std::function<void()> end) : end_(std::move(end))
{
    // Non-blocking, so a full pipe never stalls the handler and the drain loop stops once the pipe
    // is empty; CLOEXEC keeps both ends out of started programs.
    if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make the signal pipe");
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, &programs] {
        char bytes[16];
        // Several signals that arrive before the loop wakes lead to one stop and one end call.
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        programs.stop();
        end_();
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Calls that a signal interrupts resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
}

QtEndSignals::~QtEndSignals()
{
    for (int signal : kEndSignals) std::signal(signal, SIG_DFL);
    notifier_.reset();
    writeEnd = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

}  // namespace morvo
