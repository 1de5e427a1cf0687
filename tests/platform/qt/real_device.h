#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "platform/qt/qt_device.h"
#include "platform/qt/qt_event_loop.h"
#include "support/shared_graphics.h"

namespace quorvale::test {

// One run of a program on the real device, with Qt's loop driving its clock.
struct RealDevice : platform::Owner {
    explicit RealDevice(const std::filesystem::path& data_folder, const std::string& profile = "")
        : qt(clock, graphics, {data_folder, profile}) {}

    platform::Device* operator->() { return &device; }

    platform::Graphics& graphics = sharedGraphics();
    platform::Clock clock;
    platform::QtEventLoop loop{clock};
    platform::QtDevice qt;
    platform::Device device = qt.device();
};

// Runs Qt's loop. The limit is generous, so that a hang fails one test and not the whole run.
inline void waitUntil(const std::function<bool()>& done) {
    QTimer waker;
    waker.start(10ms);
    for (const QDeadlineTimer limit(60s); !done(); QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents)) {
        if (limit.hasExpired()) throw std::runtime_error("waited in vain");
    }
}

}  // namespace quorvale::test
