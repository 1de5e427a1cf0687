/*
 * Drives the clock with one single-shot timer, set for the clock's next event. When it fires, or
 * the clock calls its waker, the timer is set anew. The destructor takes both hooks out of the
 * clock, as they refer to this object.
 */
#include "platform/qt/qt_event_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace quorvale::platform {
namespace {

// A later event takes several sleeps: the alarm fires early and is set again.
constexpr Duration kLongestSleep = 1h;

}  // namespace

// Real time carries on from the clock's present time: a clock at 10 s reads 11 s a second later.
QtEventLoop::QtEventLoop(Clock& clock)
    : clock_(clock),
      real_time_([zero = std::chrono::steady_clock::now() - clock.now()] {
          return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - zero);
      }),
      alarm_(std::make_unique<QTimer>()) {
    alarm_->setSingleShot(true);
    alarm_->setTimerType(Qt::PreciseTimer);
    QObject::connect(alarm_.get(), &QTimer::timeout, [this] {
        clock_.catchUp();
        sleepUntilDue();
    });
    clock.follow(real_time_);
    clock.setWaker([this] { sleepUntilDue(); });
    sleepUntilDue();
}

QtEventLoop::~QtEventLoop() {
    clock_.follow({});
    clock_.setWaker({});
}

int QtEventLoop::run() {
    return QCoreApplication::exec();
}

void QtEventLoop::sleepUntilDue() {
    const std::optional<Duration> due = clock_.nextDue();
    if (!due) return alarm_->stop();
    // Rounded up, since waking after 2 ms for an event due in 2.3 ms would be too early. An
    // overdue event gives zero.
    alarm_->start(
        std::chrono::ceil<std::chrono::milliseconds>(std::clamp(*due - real_time_(), Duration::zero(), kLongestSleep)));
}

}  // namespace quorvale::platform
