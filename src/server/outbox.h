#pragma once

#include "platform/backend/wire.h"
#include "platform/clock.h"
#include "server/peer.h"

namespace quorvale::server {

// Gathers what is due to one peer into one frame. Packets go out in the order in which they were added.
class Outbox : private platform::Owner {
public:
    Outbox(platform::Clock& clock, Peer& peer, platform::Duration delay) : clock_(clock), peer_(peer), delay_(delay) {}

    // The frame under way, which goes out when the current event has ended.
    platform::wire::FrameWriter& promptly() { return dueIn(platform::Duration::zero()); }
    // The same frame, but it may wait for more.
    platform::wire::FrameWriter& shortly() { return dueIn(delay_); }

    void flush();

private:
    platform::wire::FrameWriter& dueIn(platform::Duration wait);

    platform::Clock& clock_;
    Peer& peer_;
    platform::Duration delay_;
    platform::Duration due_ = platform::Duration::max();
    platform::wire::FrameWriter frame_;
};

}  // namespace quorvale::server
