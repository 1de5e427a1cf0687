#pragma once

#include <map>
#include <string>

#include "platform/backend/backend.h"
#include "support/loopback_network.h"
#include "support/message_log.h"
#include "support/test_server.h"

namespace quorvale::test {

// A signed-in player without a game, who may send anything: for tests of the server's rules and of forgeries.
// Every call returns once all that it set off at once has happened.
//
//     TestServer server;
//     Bot ann(server, {.coins = 500});
//     ann.enterLobby();
//     ann.send(RoomType::kLobby, "GetInv");
//     EXPECT_TRUE(ann.received.has("GotInv"));
class Bot : private platform::Owner {
public:
    static constexpr std::string_view kLobby = "quorvale";

    explicit Bot(TestServer& server, const NewPlayer& player = {}) : Bot(server.addPlayer(player), server) {}
    // Another device of a player who exists.
    static Bot signedInAs(TestServer& server, const server::Login& login) { return Bot(login, server); }

    const server::Login& login() const { return login_; }
    const PlayerId& id() const { return login_.id; }
    PlayerRecord record() const { return server_.record(id()); }
    std::int64_t count(const ItemCode& item) const { return server_.count(id(), item); }

    platform::Result<> join(const platform::JoinRequest& request);
    platform::Result<> join(RoomType type, std::string_view lobby_key = kLobby, const platform::Fields& join_data = {});
    // Joins the lobby's three rooms and says "start", as a game does. Throws if it is refused.
    void enterLobby(std::string_view lobby_key = kLobby);
    // Joins a task room, which is the one that RoomType::kTask then means.
    void runTask(std::string_view task, platform::Fields arguments = {});
    // The task "checkDB", with the right verification.
    void checkSignIn();

    bool isIn(RoomType type) { return rooms_[type].connected(); }
    void leave(RoomType type);
    // Out of all rooms, as when the network fails. The next join signs in again.
    void dropConnection();

    void send(RoomType type, const platform::Message& message);
    template <typename... Args>
    void send(RoomType type, std::string_view message_type, const Args&... args) {
        send(type, platform::Message::of(message_type, args...));
    }

    platform::Result<platform::Json> load(std::string_view table, std::string_view key);
    platform::Result<platform::Json> loadRange(const platform::RangeQuery& query);
    std::vector<platform::RoomInfo> listRooms(RoomType type);
    platform::Vault vault();

    MessageLog received;

private:
    Bot(server::Login login, TestServer& server);

    template <typename T>
    platform::Result<T> await(const std::function<void(platform::Reply<T>)>& ask);
    void settle();

    TestServer& server_;
    server::Login login_;
    LoopbackNetwork network_;
    platform::Backend backend_;
    platform::Client client_;
    std::map<RoomType, platform::Connection> rooms_;
};

}  // namespace quorvale::test
