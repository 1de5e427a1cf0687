#include "server/net/pacer.h"

#include "server/guard.h"

namespace quorvale::server {

Pacer::Pacer(Executor executor, platform::Clock& clock) : clock_(clock), timer_(executor) {
    clock_.setWaker([this] { sleepUntilDue(); });
}

Pacer::~Pacer() {
    clock_.setWaker({});
}

void Pacer::catchUp() {
    const auto now = std::chrono::floor<platform::Duration>(RealTime::now() - zero_);
    // An event that throws doesn't keep the later ones from running.
    while (!guarded([&] { clock_.advance(now - clock_.now()); })) continue;
    sleepUntilDue();
}

void Pacer::sleepUntilDue() {
    const std::optional<platform::Duration> due = clock_.nextDue();
    if (!due || (wake_at_ && *wake_at_ <= *due)) return;

    wake_at_ = due;
    timer_.expires_at(zero_ + *due);
    timer_.async_wait([this](ErrorCode replaced) {
        if (replaced) return;
        wake_at_.reset();
        catchUp();
    });
}

}  // namespace quorvale::server
