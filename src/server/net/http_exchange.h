#pragma once

#include "server/net/caller.h"

namespace quorvale::server {

// Reads one request, and either answers it and hangs up or turns the connection into a WebSocket.
void serveHttp(HostParts host, Caller caller);

}  // namespace quorvale::server
