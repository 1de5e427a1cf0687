#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/backend/wire.h"
#include "platform/signal.h"

// The inside of the client library: only its own sources include this.
namespace quorvale::platform {

// The one socket that every Client and Connection of a Backend shares. It serves one token at a time, and signs in
// again by itself whenever it has to be opened anew.
class Link : public Owner, public std::enable_shared_from_this<Link> {
public:
    using Answered = std::function<void(wire::Id, const Result<Json>&)>;

    Link(Clock& clock, Network& network, std::string server_url);

    void refuseClearText(bool refuse) { refuse_clear_text_ = refuse; }

    // Another token than the last one ends the earlier sign-in, with its rooms and requests.
    void authenticate(const Credentials& credentials, Answered answered);
    // Fails unless `token` is that of the latest sign-in. `answered` is called once, later, while the link lives.
    void request(const std::string& token, wire::Request::Body body, Answered answered);

    Connection adoptRoom(wire::Id channel);
    void send(wire::Id channel, const Message& message);
    void leave(wire::Id channel);

private:
    struct Pending : Owner {
        Answered answered;
    };

    void ask(wire::Request::Body body, Answered answered);
    void failSoon(Answered answered, const Error& error);
    void open();
    void onFrame(const std::string& frame);
    void finish(wire::Id id, const Result<Json>& result);
    void timeOut(wire::Id id, bool is_join);
    void loseRoom(wire::Id channel);
    void loseSocket(Connection::Loss loss = Connection::Loss::kSocketLost);

    Clock& clock_;
    Network& network_;
    std::string server_url_;
    bool refuse_clear_text_ = false;
    Credentials credentials_;
    std::shared_ptr<Socket> socket_;
    Owner socket_events_;
    wire::Id last_id_ = 0;
    std::map<wire::Id, Pending> pending_;
    std::map<wire::Id, std::shared_ptr<Connection::State>> rooms_;
};

struct Connection::State {
    std::weak_ptr<Link> link;  // Empty once the room is closed.
    wire::Id channel = 0;
    Signal<const Message&> received;
    Signal<Connection::Loss> lost;
};

struct Client::State {
    std::weak_ptr<Link> link;
    std::string token;
    std::string user_id;
    Vault vault;
};

}  // namespace quorvale::platform
