#pragma once

#include <optional>

#include "platform/clock.h"
#include "server/net/asio.h"

namespace quorvale::server {

// Makes the world's clock follow real time.
//
// Each advance sends every peer one frame with all that is due to it, and a frame costs a system call. So the clock
// rests after an advance, the longer the more frames went out: a quiet server answers at once, and a full one sends
// few, large frames.
class Pacer {
public:
    Pacer(Executor executor, platform::Clock& clock);
    ~Pacer();

    // Brings the clock up to date, unless it is resting. Call it before handing anything to the gateway.
    void catchUp();
    void countFrame() { ++frames_sent_; }

private:
    void sleepUntilDue();

    platform::Clock& clock_;
    RealTimer timer_;
    const RealTime::time_point zero_ = RealTime::now();
    RealTime::time_point rest_until_ = zero_;
    std::optional<RealTime::time_point> wake_at_;
    int frames_sent_ = 0;
};

}  // namespace quorvale::server
