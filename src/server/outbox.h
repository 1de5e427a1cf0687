#pragma once

#include "platform/backend/wire.h"
#include "platform/clock.h"
#include "server/peer.h"

namespace quorvale::server {

// Gathers what is due to one peer into one frame. Packets go out in the order in which they were added.
class Outbox : private platform::Owner {
public:
    Outbox(platform::Clock& clock, Peer& peer) : clock_(clock), peer_(peer) {}

    // The frame under way, which goes out when the current event has ended.
    platform::wire::FrameWriter& frame() {
        if (frame_.empty()) clock_.post(*this, [this] { flush(); });
        return frame_;
    }

    // What the peer has still to take, the frame under way too.
    std::size_t pending() const { return frame_.size() + peer_.unsent(); }

    void flush() {
        if (!frame_.empty()) peer_.send(frame_.take());
    }

private:
    platform::Clock& clock_;
    Peer& peer_;
    platform::wire::FrameWriter frame_;
};

}  // namespace quorvale::server
