#pragma once

#include <string>

#include "server/gateway.h"
#include "server/net/asio.h"
#include "server/net/backlog.h"
#include "server/net/connection_count.h"
#include "server/net/host.h"
#include "server/net/pacer.h"

namespace quorvale::server {

// What every connection of one host works with.
struct HostParts {
    const HostSettings& settings;
    Gateway& gateway;
    Pacer& pacer;
    Backlog& backlog;
    ConnectionCount& connections;
};

// A connection that has been let in.
struct Caller {
    TcpSocket socket;
    std::string address;
    ConnectionCount::Ticket ticket;
};

}  // namespace quorvale::server
