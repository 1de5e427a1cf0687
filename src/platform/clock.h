#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/owner.h"

namespace quorvale {

using namespace std::chrono_literals;

}  // namespace quorvale

namespace quorvale::platform {

using Duration = std::chrono::microseconds;

constexpr Duration fromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Virtual time. It moves only when advanced: by the program's loop to follow real time, or by a test.
// Events run in the order of their due times, and those due together in the order in which they were set.
class Clock {
public:
    using Action = std::function<void()>;

    // `unix_start` is the calendar time, in seconds, that the clock's zero stands for.
    explicit Clock(std::int64_t unix_start = 0) : unix_start_(unix_start) {}

    Duration now() const { return now_; }
    std::int64_t unixTime() const { return unix_start_ + std::chrono::floor<std::chrono::seconds>(now_).count(); }

    void after(const Owner& owner, Duration delay, Action action);
    // First after one period. To stop it, give it an Owner of its own and cancel that.
    void every(const Owner& owner, Duration period, Action action);
    // As soon as the current event has ended, never inside this call.
    void post(const Owner& owner, Action action) { after(owner, Duration::zero(), std::move(action)); }

    // Runs everything that falls due, including what those events set. Not to be called from an event.
    void advance(Duration by);
    // When the next event is due; nothing if none is waiting.
    std::optional<Duration> nextDue();

    // Called whenever an event is set that precedes all others, so that a sleeping loop can wake in time.
    void setWaker(Action waker) { waker_ = std::move(waker); }

    // Ties the clock to real time, for a loop that sleeps: what is set from outside an event then counts from the real
    // present, not from the last event. catchUp runs what is due by now; events that are late don't repeat to make up.
    void follow(std::function<Duration()> real_time) { real_time_ = std::move(real_time); }
    bool followsRealTime() const { return static_cast<bool>(real_time_); }
    void catchUp();

private:
    struct Event {
        Callback<> callback;
        Duration period;  // Zero for an event that runs once.
    };

    void skipToRealTime();
    void schedule(Duration delay, Event event);

    std::int64_t unix_start_;
    Duration now_{};
    std::multimap<Duration, Event> events_;
    bool advancing_ = false;
    Action waker_;
    std::function<Duration()> real_time_;
};

}  // namespace quorvale::platform
