#include "platform/clock.h"

#include <algorithm>

namespace quorvale::platform {

void Clock::after(const Owner& owner, Duration delay, Action action) {
    schedule(now_ + std::max(delay, Duration::zero()), {{owner, std::move(action)}, Duration::zero()});
}

void Clock::every(const Owner& owner, Duration period, Action action) {
    period = std::max<Duration>(period, 1ms);
    schedule(now_ + period, {{owner, std::move(action)}, period});
}

void Clock::advance(Duration by) {
    const Duration end = now_ + by;
    while (!events_.empty() && events_.begin()->first <= end) {
        auto entry = events_.extract(events_.begin());
        Event& event = entry.mapped();
        now_ = entry.key();
        event.callback();
        if (event.period > Duration::zero() && event.callback.alive()) {
            entry.key() += event.period;
            events_.insert(std::move(entry));
        }
    }
    now_ = end;
}

std::optional<Duration> Clock::nextDue() {
    while (!events_.empty() && !events_.begin()->second.callback.alive()) events_.erase(events_.begin());
    if (events_.empty()) return std::nullopt;
    return events_.begin()->first;
}

void Clock::schedule(Duration due, Event event) {
    const auto placed = events_.emplace(due, std::move(event));
    if (placed == events_.begin() && waker_) waker_();
}

}  // namespace quorvale::platform
