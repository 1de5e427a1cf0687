#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace quorvale::platform {

// Threads for work that would hold the game's, such as decoding a picture. The game's thread never waits for them: a
// result comes back as an event of the clock, to a callback that dies with its owner.
class Workers {
public:
    static constexpr std::size_t kThreads = 2;
    static constexpr std::size_t kMostWaiting = 16;  // Beyond that, the oldest job that waits is dropped unanswered.
    static constexpr Duration kLookPeriod = 10ms;    // How often results are looked for, while work is under way.

    explicit Workers(Clock& clock) : clock_(clock) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Waits for the jobs under way, which must each be bounded in time; the others never run.
    ~Workers();

    // `job` runs on another thread, and may touch only what it holds and what outlives these workers. It doesn't run
    // once its owner has gone.
    template <typename T>
    void run(const Owner& owner, std::function<T()> job, std::function<void(T)> done) {
        auto result = std::make_shared<std::optional<T>>();
        submit([job = std::move(job), result] { result->emplace(job()); },
               {owner, [result, done = std::move(done)] { done(std::move(**result)); }});
    }

    // In lockstep, each look for results first waits for all the work under way, so that every result comes at a
    // time that a test can know. That is the default on a clock that follows no real time.
    void setLockstep(bool lockstep) { lockstep_ = lockstep; }
    // Until no work is under way. The results still come at the next look.
    void awaitIdle();

private:
    struct Job {
        std::function<void()> work;
        Callback<> done;
    };

    void submit(std::function<void()> work, Callback<> done);
    void look();
    void serve();
    bool idle() const { return waiting_.empty() && busy_ == 0; }

    Clock& clock_;
    std::optional<bool> lockstep_;
    Owner looking_;
    bool looking_for_results_ = false;

    // Shared with the threads.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::size_t busy_ = 0;
    std::vector<Job> finished_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace quorvale::platform
