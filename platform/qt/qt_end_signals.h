#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace morvo {

class QtProgramRunner;

// SIGTERM, SIGHUP and SIGINT, with which the session or a terminal asks the program to end, run
// `end` on the main loop: the signal handler only writes a byte into a pipe whose reading end the
// loop watches, which it does also while the program waits for another. That other program, run
// by `programs`, is ended first, so that a dialog of its own does not hold the end. One at a time;
// made after the QApplication. Its end restores the default handling.
class QtEndSignals {
public:
    QtEndSignals(QtProgramRunner& programs, std::function<void()> end);
    ~QtEndSignals();
    QtEndSignals(const QtEndSignals&) = delete;
    QtEndSignals& operator=(const QtEndSignals&) = delete;

private:
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace morvo
