/*
 * Jobs pass from submit() through `waiting_` to the threads in serve(), then through `finished_`
 * to look(), which runs their callbacks as an event of the clock. `mutex_` guards what the threads
 * share, and the periodic look starts with a submitted job and ends once nothing is left to
 * collect.
 */
#include "platform/workers.h"

#include <algorithm>

namespace quorvale::platform {

Workers::~Workers() {
    std::deque<Job> never_run;
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
        never_run.swap(waiting_);
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::awaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle(); });
}

void Workers::submit(std::function<void()> work, Callback<> done) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(work), std::move(done)});
        if (waiting_.size() > kMostWaiting) waiting_.pop_front();
        if (threads_.size() < std::min(kThreads, waiting_.size() + busy_)) threads_.emplace_back([this] { serve(); });
    }
    // Wakes all, since awaitIdle() waits on the same condition as serve(), and a single wake-up
    // could go to a waiter that can't take the job.
    changed_.notify_all();
    if (!std::exchange(looking_for_results_, true)) clock_.every(looking_, kLookPeriod, [this] { look(); });
}

void Workers::look() {
    std::vector<Job> finished;
    {
        std::unique_lock lock(mutex_);
        if (lockstep_.value_or(!clock_.followsRealTime())) changed_.wait(lock, [this] { return idle(); });
        finished.swap(finished_);
    }
    // The lock must be free here, because a callback may submit another job, which takes it again.
    // The check below then finds that job and keeps looking.
    for (const Job& job : finished) job.done();
    const std::scoped_lock lock(mutex_);
    if (idle() && finished_.empty()) {
        looking_.cancelAll();
        looking_for_results_ = false;
    }
}

void Workers::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (ending_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        ++busy_;
        lock.unlock();
        if (job.done.alive()) job.work();
        job.work = nullptr;  // What it held goes here, off the game's thread.
        lock.lock();
        --busy_;
        finished_.push_back(std::move(job));
        changed_.notify_all();
    }
}

}  // namespace quorvale::platform
