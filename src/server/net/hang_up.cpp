/*
 * Polls the socket without waiting, and leaves the bytes that it has received unread.
 */
#include "server/net/hang_up.h"

#include <poll.h>

namespace quorvale::server {

bool hasHungUp(TcpSocket& socket) {
    pollfd polled{.fd = socket.native_handle(), .events = POLLRDHUP};
    return ::poll(&polled, 1, 0) > 0 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace quorvale::server
