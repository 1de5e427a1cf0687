#pragma once

#include "server/net/asio.h"

namespace quorvale::server {

// Whether the far end has closed the connection, or its sending side, though what it sent before may not all have been
// read yet: then nobody waits for an answer to that.
bool hasHungUp(TcpSocket& socket);

}  // namespace quorvale::server
