#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace morvo {

// SIGTERM, SIGHUP and SIGINT, with which the session or a terminal asks the program to end, run
// `end` on the main loop: the signal handler only writes a byte into a pipe whose reading end the
// loop watches. One at a time; made after the QApplication. Its end restores the default
// handling.
class QtEndSignals {
public:
    explicit QtEndSignals(std::function<void()> end);
    ~QtEndSignals();
    QtEndSignals(const QtEndSignals&) = delete;
    QtEndSignals& operator=(const QtEndSignals&) = delete;

private:
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace morvo
