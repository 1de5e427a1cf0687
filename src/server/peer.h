#pragma once

#include <cstddef>
#include <string>

namespace quorvale::server {

// The far end of one WebSocket. Neither function may call back into the Gateway before it returns.
class Peer {
public:
    virtual ~Peer() = default;

    // One text frame, which holds all that is due to this peer.
    virtual void send(std::string frame) = 0;
    // After what was sent. The gateway has then forgotten the peer, and ignores whatever is still reported of it.
    virtual void close() = 0;
    // The bytes of frames sent that the far end has not taken yet.
    virtual std::size_t unsent() const { return 0; }
    // A player has signed in on it.
    virtual void signedIn() {}
};

}  // namespace quorvale::server
