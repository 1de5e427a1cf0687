#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/message.h"
#include "platform/owner.h"

namespace quorvale::platform {

// A handle on one joined room; copies share it. A default one stands for a room that was never joined.
// The room stays joined until either side closes it, whether or not a handle is kept.
class Connection {
public:
    struct State;
    // How a room was lost. The server closes a room, or the whole socket, only while it runs; a socket ends without a
    // word with the network or the server; a server that keeps the socket open but answers nothing has hung.
    enum class Loss { kClosedByServer, kSocketLost, kServerSilent };

    Connection() = default;
    explicit Connection(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool connected() const;

    // On a connection that is missing or closed, does nothing and returns false.
    bool send(const Message& message) const;
    template <typename... Args>
    bool send(std::string_view type, const Args&... args) const {
        return send(Message::of(type, args...));
    }

    // Leaves the room. Nothing more is delivered, and it doesn't count as a loss.
    void disconnect() const;

    // Handlers added in the join's callback miss nothing.
    void onMessage(const Owner& owner, std::function<void(const Message&)> handler) const;
    void onMessage(std::string_view type, const Owner& owner, std::function<void(const Message&)> handler) const;
    // The server closed the room, or the network failed.
    void onLost(const Owner& owner, std::function<void()> handler) const;
    void onLost(const Owner& owner, std::function<void(Loss)> handler) const;

private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvale::platform
