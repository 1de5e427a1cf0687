/*
 * Lets game code use a joined room through a shared state that the Link fills with messages and
 * losses. The state's weak pointer to the Link doubles as the sign that the room is open: the Link
 * clears it when the room ends, and sending and delivery both check it first.
 */
#include "platform/backend/connection.h"

#include "platform/backend/link.h"
#include "platform/log.h"

namespace quorvale::platform {

bool Connection::connected() const {
    return state_ && !state_->link.expired();
}

bool Connection::send(const Message& message) const {
    if (!connected()) {
        logDetail("\"", message.type, "\" was not sent: its room is not joined");
        return false;
    }
    state_->link.lock()->send(state_->channel, message);
    return true;
}

void Connection::disconnect() const {
    if (!state_) return;
    // Also when the room is lost already, but that has yet to be reported.
    state_->lost = {};
    if (connected()) state_->link.lock()->leave(state_->channel);
}

void Connection::onMessage(const Owner& owner, std::function<void(const Message&)> handler) const {
    if (!state_) return;
    // The handler is stored inside the state, so a shared pointer here would make the state keep
    // itself alive. The check is made for each message because an earlier handler may have left
    // the room.
    state_->received.connect(owner, [state = state_.get(), handler = std::move(handler)](const Message& message) {
        if (!state->link.expired()) handler(message);
    });
}

void Connection::onMessage(std::string_view type, const Owner& owner,
                           std::function<void(const Message&)> handler) const {
    onMessage(owner, [type = std::string(type), handler = std::move(handler)](const Message& message) {
        if (message.type == type) handler(message);
    });
}

void Connection::onLost(const Owner& owner, std::function<void()> handler) const {
    if (state_) state_->lost.connect(owner, std::move(handler));
}

// Unlike the other overload, this one tells the handler how the room was lost.
void Connection::onLost(const Owner& owner, std::function<void(Loss)> handler) const {
    if (state_) state_->lost.connect(owner, std::move(handler));
}

}  // namespace quorvale::platform
