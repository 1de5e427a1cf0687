#pragma once

#include <memory>

#include "platform/clock.h"

class QTimer;

namespace quorvale::platform {

// While it exists, Qt's event loop drives the clock by real time, and sleeps until the clock's next event.
class QtEventLoop {
public:
    explicit QtEventLoop(Clock& clock);
    ~QtEventLoop();

    // Until the window is closed. Returns the exit code.
    int run();

private:
    void sleepUntilDue();

    Clock& clock_;
    std::function<Duration()> real_time_;
    std::unique_ptr<QTimer> alarm_;
};

}  // namespace quorvale::platform
