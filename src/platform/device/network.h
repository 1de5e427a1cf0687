#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/owner.h"
#include "platform/result.h"

namespace quorvale::platform {

struct WebRequest {
    std::string url;
    std::optional<std::string> post_body;  // Nothing makes it a GET.
    std::size_t max_bytes = 1 << 20;
    // The address came from a server, as a picture's or a tune's does. It reaches this machine or its network, or is
    // redirected there, only where the world's own server is.
    bool named_by_server = false;
};

// A WebSocket of text frames. Destroying it closes it, after which it reports nothing.
class Socket {
public:
    // How a socket that reported its loss ended.
    enum class Ending {
        kDropped,  // It couldn't be opened, or the connection ended without a word: the peer stopped, or the network.
        kClosedByPeer,  // The peer closed it, and said so.
        kPeerSilent,    // The peer kept the connection open, but stopped answering.
    };

    struct Events {
        std::function<void(const std::string& frame)> received;
        // It could not be opened, or was closed by the peer or the network. The handler may destroy the socket.
        std::function<void()> lost;
    };

    virtual ~Socket() = default;

    // What is sent before the socket has opened waits for it.
    virtual void send(const std::string& frame) = 0;
    // Known once the loss has been reported.
    virtual Ending ending() const { return Ending::kDropped; }
};

// Everything it reports comes as an event of the clock, never inside a call.
class Network {
public:
    virtual ~Network() = default;

    // The body of a 2xx answer. Only http(s) is fetched, redirects included, within the byte limit and a time limit.
    // Status 401 is an error of kind kBadToken and 404 one of kind kNotFound; a refusal's plain body is the error's
    // text.
    virtual void fetch(const WebRequest& request, const Owner& owner,
                       std::function<void(const Result<std::string>&)> reply) = 0;

    // `url` is a ws or wss address.
    virtual std::unique_ptr<Socket> openSocket(const std::string& url, Socket::Events events) = 0;
};

}  // namespace quorvale::platform
