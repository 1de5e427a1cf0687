#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/backend/wire.h"
#include "simulation/wiretap.h"

namespace quorvale::test {

// A player who speaks the protocol without a game or its client library, and never waits for an answer.
class Caller : public platform::Owner {
public:
    Caller(TestServer& server, Audit& audit, server::Login login, platform::Duration latency);

    const PlayerId& id() const { return login_.id; }
    bool isIn(RoomType type) const { return channels_.contains(type); }

    // Each of these connects and signs in first, if need be.
    void ask(platform::wire::Request::Body request);
    void join(RoomType type, std::string_view lobby, platform::Fields join_data = {});
    void send(RoomType type, const platform::Message& message);
    void sendFrame(const std::string& frame);

    std::string frameOf(RoomType type, const platform::Message& message) const;
    void leave(RoomType type);
    void hangUp();

    platform::Signal<const platform::Message&> heard;

private:
    void connect();
    void receive(const std::string& frame);

    Wiretap network_;
    server::Login login_;
    std::string game_id_;
    std::unique_ptr<platform::Socket> socket_;
    bool connected_ = false;
    platform::wire::Id last_id_ = 0;
    std::map<RoomType, platform::wire::Id> channels_;
};

}  // namespace quorvale::test
