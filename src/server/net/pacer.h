#pragma once

#include <optional>

#include "platform/clock.h"
#include "server/net/asio.h"

namespace quorvale::server {

// Makes the world's clock follow real time, sleeping while nothing is due.
class Pacer {
public:
    Pacer(Executor executor, platform::Clock& clock);
    ~Pacer();

    // Brings the clock up to date. Call it before handing anything to the gateway.
    void catchUp();

private:
    void sleepUntilDue();

    platform::Clock& clock_;
    RealTimer timer_;
    const RealTime::time_point zero_ = RealTime::now();
    std::optional<platform::Duration> wake_at_;
};

}  // namespace quorvale::server
