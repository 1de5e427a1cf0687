/*
 * Carries the requests and rooms of one sign-in over a single socket. A request gets a fresh id
 * and waits in a table until its answer, its timeout or the loss of the socket removes it; a
 * join's id goes on as the channel of its room. Incoming frames are split into packets and passed
 * to the room or request they name. Losing the socket empties both tables and reports to everyone
 * later, through the clock, and the next request opens a new socket and signs in first.
 */
#include "platform/backend/link.h"

#include <regex>
#include <utility>

#include "platform/backend/web_paths.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr Duration kAnswerWait = 15s;

const Error kUnreachable{"The server can't be reached.", Error::Kind::kUnreachable};
const Error kNoAnswer{"The server didn't answer in time.", Error::Kind::kUnreachable};
const Error kSignedOut{"You are not signed in."};
const Error kClearText{"This server can only be reached over https."};

std::string socketUrlOf(std::string_view server_url) {
    constexpr std::string_view kHttp = "http";
    if (server_url.ends_with('/')) server_url.remove_suffix(1);
    server_url.remove_prefix(std::min(kHttp.size(), server_url.size()));
    return concat("ws", server_url, web_path::kSocket);
}

Connection::Loss lossOf(Socket::Ending ending) {
    switch (ending) {
        case Socket::Ending::kClosedByPeer: return Connection::Loss::kClosedByServer;
        case Socket::Ending::kPeerSilent: return Connection::Loss::kServerSilent;
        case Socket::Ending::kDropped: break;
    }
    return Connection::Loss::kSocketLost;
}

}  // namespace

bool keepsTokensPrivate(const std::string& url) {
    static const std::regex kPrivate(R"(https://.*|http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d+)?(/.*)?)");
    return std::regex_match(lowerCase(url), kPrivate);
}

Link::Link(Clock& clock, Network& network, std::string server_url)
    : clock_(clock), network_(network), server_url_(std::move(server_url)) {}

void Link::authenticate(const Credentials& credentials, Answered answered) {
    if (refuse_clear_text_ && !keepsTokensPrivate(server_url_)) return failSoon(std::move(answered), kClearText);
    // Signing in again with the same token keeps the socket and its rooms.
    if (socket_ && credentials.access_token != credentials_.access_token) loseSocket();
    credentials_ = credentials;
    if (!socket_) open();
    ask(credentials, std::move(answered));
}

void Link::request(const std::string& token, wire::Request::Body body, Answered answered) {
    if (token.empty() || token != credentials_.access_token) return failSoon(std::move(answered), kSignedOut);
    if (!socket_) {
        // This sign-in has no entry in `pending_`, so finish ignores its answer. It must be sent
        // before the request that needs it.
        open();
        // If this fails, so does the request behind it.
        socket_->send(wire::frameOf(wire::Request{++last_id_, credentials_}));
    }
    ask(std::move(body), std::move(answered));
}

Connection Link::adoptRoom(wire::Id channel) {
    const auto room = std::make_shared<Connection::State>(Connection::State{weak_from_this(), channel});
    // This table keeps the room's state alive when the game holds no handle. The state points back
    // weakly, so the two don't own each other.
    rooms_[channel] = room;
    return Connection(room);
}

void Link::send(wire::Id channel, const Message& message) {
    socket_->send(wire::FrameWriter().add(channel, wire::EncodedMessage(message)).take());
}

void Link::leave(wire::Id channel) {
    // The link is cleared first, so the room counts as closed at once. After a join that timed out
    // there is no room here, and just the Close is sent.
    if (const auto room = rooms_.extract(channel)) room.mapped()->link.reset();
    socket_->send(wire::frameOf(wire::Close{channel}));
}

void Link::ask(wire::Request::Body body, Answered answered) {
    const wire::Id id = ++last_id_;
    const bool is_join = std::holds_alternative<JoinRequest>(body);
    Pending& pending = pending_[id];
    pending.answered = std::move(answered);
    // The timer belongs to the pending entry, so removing the entry also ends the wait.
    clock_.after(pending, kAnswerWait, [this, id, is_join] { timeOut(id, is_join); });
    socket_->send(wire::frameOf(wire::Request{id, std::move(body)}));
}

void Link::failSoon(Answered answered, const Error& error) {
    // Posting keeps the promise that an answer comes later than the call, even for a request that
    // was never sent. Such an answer has the id 0.
    clock_.post(*this, [answered = std::move(answered), error] { answered(0, error); });
}

void Link::open() {
    // The callbacks belong to `socket_events_`, which loseSocket cancels, so an old socket can't
    // report into the state of its successor.
    socket_ = network_.openSocket(
        socketUrlOf(server_url_),
        {.received = Callback<const std::string&>(socket_events_, std::bind_front(&Link::onFrame, this)),
         .lost = Callback<>(socket_events_, [this] { loseSocket(lossOf(socket_->ending())); })});
}

void Link::onFrame(const std::string& frame) {
    const auto packets = wire::decodeFrame(frame);
    // One unreadable frame gives up the whole socket.
    if (!packets) return loseSocket();
    // A handler may end this socket, or the whole backend.
    const Lifetime socket = socket_events_.lifetime();
    for (const wire::Packet& packet : *packets) {
        if (!socket.alive()) return;
        if (const auto* message = std::get_if<wire::RoomMessage>(&packet)) {
            const auto found = rooms_.find(message->channel);
            // The copied pointer keeps the room's state alive while its handlers run, since one of
            // them may leave the room. Messages for a channel that was already left are dropped.
            if (found != rooms_.end()) std::shared_ptr(found->second)->received.emit(message->message);
        } else if (const auto* answer = std::get_if<wire::Answer>(&packet)) {
            finish(answer->id, answer->result);
        } else if (const auto* close = std::get_if<wire::Close>(&packet)) {
            loseRoom(close->channel);
        }
    }
}

void Link::finish(wire::Id id, const Result<Json>& result) {
    // The entry is taken out before the callback runs, so the callback may make new requests, and
    // a late or repeated answer finds nothing.
    if (const auto pending = pending_.extract(id)) pending.mapped().answered(id, result);
}

void Link::timeOut(wire::Id id, bool is_join) {
    // Taken out first, so that the test below doesn't count this request itself.
    const auto pending = pending_.extract(id);
    if (rooms_.empty() && pending_.empty()) {
        // Nothing else needs the socket, so the next try gets a fresh one.
        loseSocket();
    } else if (is_join) {
        // The server may still carry out the join. If request 7 times out while another room is
        // open, closing channel 7 keeps the player from staying in a room that the game doesn't
        // know of.
        leave(id);
    }
    pending.mapped().answered(id, kNoAnswer);
}

void Link::loseRoom(wire::Id channel) {
    if (const auto room = rooms_.extract(channel)) {
        room.mapped()->link.reset();
        room.mapped()->lost.emit(Connection::Loss::kClosedByServer);
    }
}

void Link::loseSocket(Connection::Loss loss) {
    socket_events_.cancelAll();
    // The socket may be in the middle of a report, so it is destroyed by an event of its own.
    clock_.post(*this, [socket = std::move(socket_)] {});
    // Both tables are emptied before anyone is told, and the rooms count as closed right away. The
    // reports are posted, so handlers run after this function and may sign in or ask again.
    for (const auto& entry : std::exchange(rooms_, {})) {
        entry.second->link.reset();
        clock_.post(*this, [room = entry.second, loss] { room->lost.emit(loss); });
    }
    const Error& failure = loss == Connection::Loss::kServerSilent ? kNoAnswer : kUnreachable;
    for (auto& entry : std::exchange(pending_, {})) failSoon(std::move(entry.second.answered), failure);
}

}  // namespace quorvale::platform
