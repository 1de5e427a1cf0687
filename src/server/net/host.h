#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/result.h"
#include "program/server_address.h"
#include "server/settings.h"

namespace quorvale::server {

// The bounds on sockets. Those on what travels over them are the gateway's Limits.
struct SocketLimits {
    std::size_t connections = 4096;
    // By address or /64, and by /48. Not for this machine or a proxy, which speak for many: behind a proxy, by the
    // address that it forwards.
    std::size_t connections_per_address = 128;
    std::size_t connections_per_48 = 256;
    // For a whole HTTP exchange, and for the opening or the closing of a WebSocket.
    platform::Duration handshake_wait = 10s;
    // A peer is pinged after half of this without a sign of life, and dropped after all of it.
    platform::Duration silence = 30s;
};

struct HostSettings {
    std::string database;  // One server at a time runs in its folder.
    std::string bind{kLoopback};
    std::uint16_t port = kDefaultPort;  // 0 takes any that is free.
    // Every peer is a proxy, whose X-Forwarded-For header is believed.
    bool behind_proxy = false;
    SocketLimits sockets;
    // An empty public address stands for the one that is listened on.
    Settings gateway{.public_url = ""};
};

// A running server: a world in real time, on a thread of its own, with HTTP and WebSocket on one port.
class Host {
public:
    // Null if another program holds the port; the database has then not been opened. An error is one line for the
    // operator.
    static platform::Result<std::unique_ptr<Host>> start(HostSettings settings);

    // Lets the current event end, then closes every connection and the database.
    ~Host();

    // For example "http://127.0.0.1:7350".
    const std::string& url() const;
    std::uint16_t port() const;

    // Whether anybody is connected, or a game on this machine holds a share of the world. From any thread.
    bool isPlayed() const;
    // Unless a game holds a share now, keeps those to come waiting until this process has ended, and returns true.
    bool keepGamesOut();
    // Refuses whoever connects from now on; those who are connected stay. From any thread but the server's own.
    void stopListening();

private:
    struct State;

    explicit Host(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace quorvale::server
