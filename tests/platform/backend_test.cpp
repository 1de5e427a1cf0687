/*
 * Drives the client side of the backend against a scripted server on a clock that the tests move
 * by hand, so an answer reaches the client when a test advances time. The fixture signs in as it
 * is built, and its join helper turns messages, losses and refusals into strings in one shared
 * list. A test then holds, releases, pushes or drops something on the server, advances the clock,
 * and compares that list with what the server recorded. One comparison thus checks what happened,
 * how often and in which order.
 */
#include "platform/backend/backend.h"

#include <gmock/gmock.h>

#include "platform/json.h"
#include "platform/string_tools.h"
#include "support/scripted_backend.h"

namespace quorvale::platform {
namespace {

using test::Ask;
using test::ScriptedBackend;
using testing::ElementsAre;

class BackendTest : public testing::Test, public Owner {
protected:
    BackendTest() { signIn(server.token); }

    void signIn(const std::string& token) {
        // A failed sign-in leaves the earlier client in place, so later calls in a test would go
        // on with the old one.
        backend.authenticate({"game", "public", token}, *this, [this](const Result<Client>& result) {
            if (result) client = *result;
        });
        // Moving the clock by nothing still runs what is already due, so the answer has arrived
        // before signIn returns.
        clock.advance(0s);
    }

    // Notes what becomes of the room in `events`.
    void join(RoomType type, const Owner& owner) {
        // The given owner holds only the join request. The message and loss handlers belong to the
        // fixture, so a test can let the request's owner die without silencing the events.
        client.createJoinRoom({"room", std::string(roomTypeWord(type))}, owner, [this, type](const auto& result) {
            if (!result) return events.push_back(result.error().text);
            rooms[type] = *result;
            result->onMessage(*this, [this](const Message& message) { events.push_back(message.type); });
            result->onLost(*this, [this, type](Connection::Loss loss) {
                const bool by_server = loss == Connection::Loss::kClosedByServer;
                events.push_back(
                    concat("lost ", roomTypeWord(type), by_server ? " by the server" : " with the socket"));
            });
        });
        clock.advance(0s);
    }

    // The order of these members matters: the server is built on the clock, the backend on both
    // and the client on the backend, and C++ builds members in the order they are declared.
    Clock clock;
    ScriptedBackend server{clock};
    Backend backend{clock, server, "http://127.0.0.1:1"};
    Client client{backend};
    std::map<RoomType, Connection> rooms;
    std::vector<std::string> events;
};

TEST_F(BackendTest, TellsALossFromAnOwnClose) {
    for (const RoomType type : {RoomType::kLobby, RoomType::kCity, RoomType::kMiniGame}) join(type, *this);
    // The lobby is closed from inside its own message handler, while "too late" is already on its
    // way. That message must not arrive, and a close of one's own must not be noted as a loss.
    rooms[RoomType::kLobby].onMessage("bye", *this, [this](const Message&) { rooms[RoomType::kLobby].disconnect(); });

    for (const char* type : {"hello", "bye", "too late"}) server.push(RoomType::kLobby, type);
    server.dropRoom(RoomType::kCity);
    clock.advance(0s);
    EXPECT_FALSE(server.isJoined(RoomType::kLobby));
    EXPECT_TRUE(rooms[RoomType::kMiniGame].send("still here"));
    server.dropSocket();
    clock.advance(0s);

    EXPECT_THAT(events, ElementsAre("hello", "bye", "lost city by the server", "lost MiniGame with the socket"));
    EXPECT_FALSE(rooms[RoomType::kMiniGame].send("gone"));
    EXPECT_THAT(server.sent.typesIn(RoomType::kMiniGame), ElementsAre("still here"));
}

TEST_F(BackendTest, SignsInAgainOnANewSocketAfterALoss) {
    // With the answer to the join held back, the socket drops while the request is still open, so
    // the request itself fails and no room reports a loss.
    server.hold(Ask::kJoin);
    join(RoomType::kLobby, *this);
    server.dropSocket();
    clock.advance(0s);
    EXPECT_THAT(events, ElementsAre("The server can't be reached."));

    server.vault = {{{"cap", 2}}, 5};
    server.requests.clear();
    client.refreshVault(*this, [](const Result<>&) {});
    // The refresh changes nothing until the clock moves, so the old vault can still be read right
    // after the call.
    EXPECT_FALSE(client.vault().has("cap"));
    clock.advance(0s);
    // The test never signs in again itself: the refresh has to send the token first, because the
    // new socket knows nothing of the old session.
    EXPECT_THAT(server.requests, ElementsAre(ScriptedBackend::Request{Ask::kAuthenticate, server.token},
                                             ScriptedBackend::Request{Ask::kVault}));
    EXPECT_EQ(client.vault().count("cap"), 2);
}

TEST_F(BackendTest, DropsAMessageWithAnIntegerOutOfRangeAndKeepsTheSocket) {
    join(RoomType::kLobby, *this);
    // 4294967296 is 2 to the power of 32 and -1 is below zero for an unsigned field, so "a" and
    // "b" are dropped. "c" shares their frame and must still arrive.
    server.pushFrame(RoomType::kLobby, R"([[CHANNEL,"a","i",4294967296],[CHANNEL,"b","u",-1],[CHANNEL,"c","u",7]])");
    clock.advance(0s);
    server.pushFrame(RoomType::kLobby, R"([[CHANNEL,"d","i",-2147483649]])");
    server.push(RoomType::kLobby, "e");
    clock.advance(0s);

    EXPECT_TRUE(rooms[RoomType::kLobby].send("still here"));
    clock.advance(0s);
    EXPECT_THAT(events, ElementsAre("c", "e"));
    EXPECT_THAT(server.sent.typesIn(RoomType::kLobby), ElementsAre("still here"));
}

TEST_F(BackendTest, AnUnansweredRequestFailsOnceAndSparesTheRooms) {
    join(RoomType::kLobby, *this);
    server.hold(Ask::kLoad);
    client.load("NaN", "all", *this,
                [this](const Result<Json>& record) { events.push_back(record ? "ok" : "failed"); });
    clock.advance(14s);
    EXPECT_THAT(events, ElementsAre());
    // Sixteen seconds have now passed, so the request has to give up between 14 and 16 seconds.
    // The answer released afterwards must not call the handler a second time.
    clock.advance(2s);
    server.release(Ask::kLoad);
    clock.advance(1min);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_TRUE(rooms[RoomType::kLobby].connected());
}

TEST_F(BackendTest, LeavesARoomThatNobodyWaitsForAnyMore) {
    server.hold(Ask::kJoin);
    // The temporary owner dies at the end of this statement, while the held answer is still
    // outstanding.
    join(RoomType::kLobby, Owner());
    server.release(Ask::kJoin);
    // The server counts the room as joined before the client has seen the answer. Once the clock
    // moves, the client finds nobody waiting and leaves.
    EXPECT_TRUE(server.isJoined(RoomType::kLobby));
    clock.advance(0s);
    EXPECT_FALSE(server.isJoined(RoomType::kLobby));
}

TEST_F(BackendTest, AClientOfAnEarlierTokenNeverActsForTheNewOne) {
    join(RoomType::kLobby, *this);
    const Client earlier = client;
    // Signing in with another token ends the first socket, which is why the lobby is noted as lost
    // before the earlier client is even used.
    signIn(server.token = "another");
    client = earlier;
    join(RoomType::kCity, *this);
    EXPECT_THAT(events, ElementsAre("lost Lobby with the socket", "You are not signed in."));
}

TEST_F(BackendTest, SendsATokenInTheClearOnlyWhereThatIsSafe) {
    const std::tuple<std::string, bool, bool> cases[] = {
        {"http://127.0.0.1:7350", false, true},
        {"http://localhost", false, true},
        {"http://[::1]:7350/", false, true},
        {"https://example.org", false, true},
        {"http://example.org", false, false},
        {"http://example.org", true, true},
        {"http://127.0.0.1.example.org", false, false},
        {"http://localhost:1@example.org", false, false},
    };
    for (const auto& [url, trusted, sent] : cases) {
        server.requests.clear();
        Backend other(clock, server, url);
        other.useSecureRequests(trusted);
        other.authenticate({"game", "public", server.token}, *this, [](const Result<Client>&) {});
        EXPECT_EQ(!server.requests.empty(), sent) << url;
    }
}

}  // namespace
}  // namespace quorvale::platform
