#include "platform/clock.h"

#include <algorithm>

namespace quorvale::platform {

void Clock::after(const Owner& owner, Duration delay, Action action) {
    schedule(std::max(delay, Duration::zero()), {{owner, std::move(action)}, Duration::zero()});
}

void Clock::every(const Owner& owner, Duration period, Action action) {
    period = std::max<Duration>(period, 1ms);
    schedule(period, {{owner, std::move(action)}, period});
}

void Clock::advance(Duration by) {
    const Duration end = now_ + by;
    advancing_ = true;
    while (!events_.empty() && events_.begin()->first <= end) {
        auto entry = events_.extract(events_.begin());
        Event& event = entry.mapped();
        now_ = std::max(now_, entry.key());
        event.callback();
        if (event.period > Duration::zero() && event.callback.alive()) {
            entry.key() = now_ + event.period;
            events_.insert(std::move(entry));
        }
    }
    advancing_ = false;
    now_ = end;
}

void Clock::catchUp() {
    if (advancing_) return;
    skipToRealTime();
    advance(Duration::zero());
}

void Clock::skipToRealTime() {
    if (real_time_ && !advancing_) now_ = std::max(now_, real_time_());
}

std::optional<Duration> Clock::nextDue() {
    while (!events_.empty() && !events_.begin()->second.callback.alive()) events_.erase(events_.begin());
    if (events_.empty()) return std::nullopt;
    return events_.begin()->first;
}

void Clock::schedule(Duration delay, Event event) {
    skipToRealTime();
    const auto placed = events_.emplace(now_ + delay, std::move(event));
    if (placed == events_.begin() && waker_) waker_();
}

}  // namespace quorvale::platform
