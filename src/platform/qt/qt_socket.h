#pragma once

#include "platform/clock.h"
#include "platform/device/network.h"

namespace quorvale::platform {

// A peer that doesn't open the socket, or falls silent and answers no ping, counts as lost.
std::unique_ptr<Socket> openQtSocket(Clock& clock, const std::string& url, Socket::Events events);

}  // namespace quorvale::platform
