#pragma once

#include "platform/clock.h"
#include "platform/device/network.h"

namespace quorvale::platform {

// How soon a peer that has fallen silent is given up: it is pinged each period, and lost once `silent_periods` of them
// in a row have passed without a frame or an answer to a ping. In real time: the clock catches up in a rush after a
// stall, which would leave a ping no time to be answered.
struct SocketPulse {
    std::chrono::milliseconds period = 4s;
    int silent_periods = 4;
};

// A peer that doesn't open the socket, or falls silent and answers no ping, counts as lost. One that is only busy for
// a while, as a server on a large world is, doesn't.
std::unique_ptr<Socket> openQtSocket(Clock& clock, const std::string& url, Socket::Events events,
                                     SocketPulse pulse = {});

}  // namespace quorvale::platform
