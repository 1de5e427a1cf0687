/*
 * Advances the clock by the real time that has passed since the pacer was made. It then rests for
 * a time that grows with the frames counted during that advance. A single timer wakes it for the
 * next due event, or at the end of the rest if that is later.
 */
#include "server/net/pacer.h"

#include <algorithm>

#include "platform/log.h"
#include "server/guard.h"

namespace quorvale::server {
namespace {

// 500 frames reach the longest rest: 500 * 40us = 20ms.
constexpr platform::Duration kRestPerFrame = 40us;
constexpr platform::Duration kLongestRest = 20ms;

}  // namespace

Pacer::Pacer(Executor executor, platform::Clock& clock) : clock_(clock), timer_(executor) {
    clock_.setWaker([this] { sleepUntilDue(); });
}

Pacer::~Pacer() {
    clock_.setWaker({});
}

void Pacer::catchUp() {
    const RealTime::time_point now = RealTime::now();
    if (now < rest_until_) return;

    frames_sent_ = 0;
    // Measured from zero_ each time, so the fraction that floor cuts off comes with a later
    // advance.
    const auto ran =
        guarded([&] { clock_.advance(std::chrono::floor<platform::Duration>(now - zero_) - clock_.now()); });
    if (!ran) platform::logWarning("a timed event failed: ", ran.error().text);
    rest_until_ = now + std::min(frames_sent_ * kRestPerFrame, kLongestRest);
    sleepUntilDue();
}

void Pacer::sleepUntilDue() {
    const std::optional<platform::Duration> due = clock_.nextDue();
    if (!due) return;
    const RealTime::time_point wake_at = std::max(zero_ + *due, rest_until_);
    // An earlier wait may stay, since its end sets the next one.
    if (wake_at_ && *wake_at_ <= wake_at) return;

    wake_at_ = wake_at;
    timer_.expires_at(wake_at);
    timer_.async_wait([this](ErrorCode replaced) {
        if (replaced) return;
        wake_at_.reset();
        catchUp();
        sleepUntilDue();
    });
}

}  // namespace quorvale::server
