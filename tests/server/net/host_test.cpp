/*
 * Starts a real host on a port of this machine and talks to it over raw sockets, down to single
 * bytes of a frame. Each test first changes the limits it is about and then calls start(), which
 * is when the settings are read. Most then check two things: that a connection beyond a limit is
 * ended, and that a bystander or newcomer is still served. The helpers in between build frames,
 * sign players up over HTTP and wait for a certain answer.
 */
#include "server/net/host.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <future>

#include "common/messages/lobby.h"
#include "platform/backend/wire.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/gateway.h"
#include "support/raw_socket.h"

namespace quorvale::server {
namespace {

using test::RawSocket;

namespace wire = platform::wire;
using platform::concat;
using testing::HasSubstr;
using testing::StartsWith;
using Opcode = RawSocket::Opcode;

// Every limit of time is out of reach, so that only the one that a test shortens can end a connection.
struct Sockets : testing::Test {
    Sockets() {
        settings.sockets.handshake_wait = settings.sockets.silence = settings.gateway.limits.sign_in_wait = 1h;
    }

    std::uint16_t start() {
        // May be called again in one test. The new host is up before the assignment destroys the
        // old one, which works because port 0 lets the system pick a free port for each.
        host = std::move(*Host::start(settings));
        return host->port();
    }

    HostSettings settings{.database = std::string(Gateway::kInMemory), .port = 0};
    std::unique_ptr<Host> host;
};

// Even a peer that has not signed in is answered, with a refusal.
std::string requests(int count = 1) {
    wire::FrameWriter frame;
    // All the requests travel in one frame, and each gets its own answer. So a small number of
    // frames can make the server owe a great deal.
    for (int i = 0; i < count; ++i) frame.add(wire::Request{1, wire::LoadVault{}});
    return frame.take();
}

bool answers(RawSocket& socket) {
    socket.send(requests());
    // Judges the very next frame, so nothing else may be waiting on the socket. With the silence
    // limit at an hour, no ping comes in between.
    const auto frame = socket.receive();
    return frame && frame->opcode == Opcode::kText;
}

int closeCodeOf(const std::optional<RawSocket::Frame>& frame) {
    if (!frame || frame->opcode != Opcode::kClose) return 0;
    // The code is two bytes, high one first: 0x03 and 0xE8 make 3 * 256 + 232 = 1000. Without the
    // casts a signed char would turn 0xE8 into -24 and spoil the result.
    return static_cast<unsigned char>(frame->payload.at(0)) << 8 | static_cast<unsigned char>(frame->payload.at(1));
}

TEST_F(Sockets, ABadFrameClosesThatConnectionAlone) {
    const std::uint16_t port = start();
    RawSocket bystander(port);
    bystander.upgrade();

    // The first is a proper frame with bad content, so it gets the normal code 1000; the others
    // break WebSocket itself and get that standard's codes. The bytes C3 28 begin a two-byte
    // letter and don't finish it. The last is one byte over the limit.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"not the protocol", RawSocket::encode("[[["), 1000},
        {"not masked", "\x81\x02[]", 1002},
        {"an unknown opcode", RawSocket::encode("[]", Opcode{5}), 1002},
        {"binary", RawSocket::encode("[]", Opcode::kBinary), 1003},
        {"not UTF-8", RawSocket::encode("\xC3\x28"), 1007},
        {"oversized", RawSocket::encode(std::string(settings.gateway.limits.frame_bytes + 1, ' ')), 1009},
    };
    for (const auto& [fault, bytes, close_code] : cases) {
        RawSocket socket(port);
        socket.upgrade();
        socket.write(bytes);
        EXPECT_EQ(closeCodeOf(socket.receive()), close_code) << fault;
        // Asked after every fault, so a failure names the one that harmed the bystander.
        EXPECT_TRUE(answers(bystander)) << fault;
    }
}

TEST_F(Sockets, ABadWebRequestIsRefused) {
    const std::uint16_t port = start();
    // The second sends no body at all, so it is refused for the length it declares. The last asks
    // for the socket's path without asking for an upgrade, and is told that there is no such page.
    const std::pair<std::string, const char*> cases[] = {
        {"\x16\x03\x01 hello\r\n\r\n", "HTTP/1.1 400"},
        {"POST /login HTTP/1.1\r\nContent-Length: 9000000000\r\n\r\n", "HTTP/1.1 413"},
        {concat("GET /", std::string(9000, 'a'), " HTTP/1.1\r\n\r\n"), "HTTP/1.1 400"},
        {"GET /ws HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
    };
    for (const auto& [request, status] : cases) {
        RawSocket socket(port);
        socket.write(request);
        EXPECT_THAT(socket.readUntilClosed(), StartsWith(status)) << request.substr(0, 30);
    }
}

TEST_F(Sockets, AHandshakeThatNeverEndsIsCutOff) {
    settings.sockets.handshake_wait = 50ms;
    RawSocket socket(start());
    // The blank line that would end the headers never comes.
    socket.write("GET /ws HTTP/1.1\r\n");

    // Cut off without any answer, not even an error status.
    EXPECT_EQ(socket.readUntilClosed(), "");
}

TEST_F(Sockets, ASilentPeerIsPingedThenDropped) {
    settings.sockets.silence = 100ms;
    RawSocket socket(start());
    socket.upgrade();

    EXPECT_EQ(socket.receive().value().opcode, Opcode::kPing);
    // The ping is left unanswered. The connection then ends without a close frame, which would
    // have been received here.
    EXPECT_FALSE(socket.receive());
}

TEST_F(Sockets, TheWorldsTimersRunWithNoTraffic) {
    settings.gateway.limits.sign_in_wait = 50ms;
    RawSocket socket(start());
    socket.upgrade();

    // The client sends nothing after the upgrade, so only a timer of the host's own can bring this
    // about.
    EXPECT_EQ(closeCodeOf(socket.receive()), 1000);
}

TEST_F(Sockets, APeerThatNeverReadsIsDropped) {
    Limits& limits = settings.gateway.limits;
    // Rates are put out of reach, so that only the answers piling up unread can end the
    // connection.
    limits.packets = limits.bytes = {1e12, 1e12};
    limits.queued_bytes = 256 * 1024;
    RawSocket socket(start());
    socket.upgrade();

    // Far more than the system's buffers hold, in both directions.
    const std::string frame = requests(500);
    // Just a stop for the loop, at two and a half million requests. Sending fails once the server
    // has dropped the connection, so a count above zero means that it did.
    int frames_left = 5000;
    while (frames_left > 0 && socket.send(frame)) --frames_left;

    EXPECT_GT(frames_left, 0);
}

TEST_F(Sockets, ReadersThatFallBehindAreBoundedInAll) {
    Limits& limits = settings.gateway.limits;
    limits.packets = limits.bytes = {1e12, 1e12};
    // A gigabyte for one connection is out of reach here, which leaves the bound on all of them
    // together to act.
    limits.queued_bytes = std::size_t{1} << 30;
    limits.queued_bytes_in_all = 256 * 1024;
    const std::uint16_t port = start();
    RawSocket bystander(port), socket(port);
    bystander.upgrade();
    socket.upgrade();

    const std::string frame = requests(500);
    int frames_left = 5000;
    while (frames_left > 0 && socket.send(frame)) --frames_left;

    EXPECT_GT(frames_left, 0);
    // The bystander shares that bound but owes nothing, so it must outlive the one that doesn't
    // read.
    EXPECT_TRUE(answers(bystander));
}

std::string forwardedFor(std::string_view address) {
    return concat("X-Forwarded-For: ", address, "\r\n");
}

std::string signUp(std::uint16_t port, std::string_view name, std::string_view address) {
    const std::string answer =
        RawSocket(port).http("POST", "/login", concat(R"({"name": ")", name, R"("})"), forwardedFor(address));
    if (!answer.starts_with("HTTP/1.1 200")) return "";
    // The body starts after the blank line, four characters past where it is found. Any failure
    // gives an empty token, which callers must check for.
    const auto form = platform::parseJson(answer.substr(answer.find("\r\n\r\n") + 4));
    return form ? platform::textField(*form, "access_token").value_or("") : "";
}

std::string signInFrame(const std::string& token) {
    return wire::frameOf(wire::Request{1, platform::Credentials{Settings().game_id, "public", token}});
}

// Answers pings on the way.
bool receivesText(RawSocket& socket, std::string_view text) {
    for (auto frame = socket.receive(); frame; frame = socket.receive()) {
        // A wait may outlast the silence limit, and a ping without an answer would get the
        // connection dropped. Other texts are passed over and lost.
        if (frame->opcode == Opcode::kPing) socket.send(frame->payload, Opcode::kPong);
        if (frame->opcode == Opcode::kText && platform::contains(frame->payload, text)) return true;
    }
    return false;
}

bool entersLobby(RawSocket& socket, std::string_view address, const std::string& token) {
    socket.upgrade(forwardedFor(address));
    wire::FrameWriter frame;
    // Both requests go in one frame without waiting between them. The answer to the second is
    // awaited by its id, 2.
    frame.add(wire::Request{1, platform::Credentials{Settings().game_id, "public", token}});
    frame.add(wire::Request{2, platform::JoinRequest{"quorvale", "Lobby"}});
    socket.send(frame.take());
    return receivesText(socket, R"({"id":2,"ok":{}})");
}

// Through a proxy, which is how the addresses of a test can differ.
TEST_F(Sockets, OneAddressThatHoldsAllItCanKeepsNobodyElseOut) {
    settings.behind_proxy = true;
    // Of 24 places one /64 may hold 8, so with Ann's there must be room left for a newcomer.
    settings.sockets.connections = 24;
    settings.sockets.connections_per_address = 8;
    settings.sockets.handshake_wait = 1s;
    Limits& limits = settings.gateway.limits;
    limits.connections_per_player = 2;
    limits.signing_in_per_address = 2;
    const std::uint16_t port = start();
    RawSocket ann(port);
    ASSERT_TRUE(entersLobby(ann, "192.0.2.1", signUp(port, "Ann", "192.0.2.1")));

    // Signed in with one token, still signing in, and reading nothing, from addresses of one /64.
    const std::string token = signUp(port, "Mallory", "2001:db8::1");
    ASSERT_NE(token, "");
    std::deque<RawSocket> mallory;
    int refused = 0;
    for (int opened = 0; opened < 40; ++opened) {
        try {
            // The remainder runs from 0 to 8, so the addresses go from ::1 to ::9 and around
            // again, all within one /64.
            mallory.emplace_back(port).upgrade(forwardedFor(concat("2001:db8::", opened % 9 + 1)));
        } catch (const std::runtime_error&) {
            ++refused;
            continue;
        }
        // Every other connection signs in with the one token; the rest stay as they are. So both
        // the bound for a player and the one for connections still signing in come into play.
        if (opened % 2 == 0) mallory.back().send(signInFrame(token));
    }
    EXPECT_GT(refused, 0);

    ann.send(wire::frameOf(wire::RoomMessage{2, platform::Message::of(msg::kChat, "Ann", "Still here")}));
    EXPECT_TRUE(receivesText(ann, "Still here"));
    const std::string newcomer = signUp(port, "Noor", "192.0.2.2");
    ASSERT_NE(newcomer, "");
    RawSocket noor(port);
    EXPECT_TRUE(entersLobby(noor, "192.0.2.2", newcomer));
}

// Each /64 of one /48 opens all that it may and holds it, as a host that a provider gave a /48 can.
TEST_F(Sockets, OneSlash48HoldsNoMoreThanItsShare) {
    settings.behind_proxy = true;
    settings.sockets.connections = 24;
    settings.sockets.connections_per_address = 2;
    settings.sockets.connections_per_48 = 8;
    const std::uint16_t port = start();

    std::deque<RawSocket> mallory;
    // 17 blocks with 2 connections each make 34 attempts, enough to fill all 24 places if only the
    // bound for a /64 held. The block number is the fourth group of the address, so the /48 stays
    // the same.
    for (int block = 1; block <= 17; ++block) {
        for (int opened = 0; opened < 2; ++opened) {
            try {
                mallory.emplace_back(port).upgrade(forwardedFor(concat("2001:db8:0:", block, "::", opened + 1)));
            } catch (const std::runtime_error&) {
                // Takes out the socket that was added but refused, so that the size below counts
                // those that got in.
                mallory.pop_back();
            }
        }
    }
    EXPECT_EQ(mallory.size(), 8U);
    // The first 8 are still served, so none was put out for a later one.
    EXPECT_TRUE(std::ranges::all_of(mallory, answers));

    for (const auto& [name, address] : {std::pair("Noor", "2001:db8:1::1"), std::pair("Ravi", "192.0.2.2")}) {
        const std::string token = signUp(port, name, address);
        ASSERT_NE(token, "") << address;
        RawSocket newcomer(port);
        EXPECT_TRUE(entersLobby(newcomer, address, token)) << address;
    }
}

// Many addresses, each within its bounds, take every place. Those that signed in stay, however many one holds.
TEST_F(Sockets, AFullServerMakesRoomWithOneThatHasNotSignedInOfTheBlockThatHoldsTheMost) {
    settings.behind_proxy = true;
    settings.sockets.connections = 12;
    settings.sockets.connections_per_address = 4;
    const std::uint16_t port = start();
    RawSocket ann(port);
    ASSERT_TRUE(entersLobby(ann, "192.0.2.1", signUp(port, "Ann", "192.0.2.1")));
    const std::string mira = signUp(port, "Mira", "192.0.2.5");
    std::deque<RawSocket> miras;
    for (int opened = 0; opened < 4; ++opened) {
        miras.emplace_back(port).upgrade(forwardedFor("192.0.2.5"));
        miras.back().send(signInFrame(mira));
        // Waits until the server has answered the sign-in. Otherwise these could still count as
        // not signed in when the places run out.
        ASSERT_TRUE(receivesText(miras.back(), R"("id":1)"));
    }
    const auto open = [port](std::deque<RawSocket>& sockets, std::string_view address, int count) {
        for (int opened = 0; opened < count; ++opened) sockets.emplace_back(port).upgrade(forwardedFor(address));
    };
    std::deque<RawSocket> most, site, fewest;
    // With Ann's one and Mira's four, these fill the 12 places exactly: 1 + 4 + 4 + 2 + 1. None of
    // the seven signs in, so each could be made to leave.
    open(most, "192.0.2.2", 4);
    open(site, "2001:db8:0:1::1", 1);
    open(site, "2001:db8:0:2::1", 1);
    open(fewest, "192.0.2.3", 1);

    // The sign-up is itself a connection and already needs a place. Once it is over, Noor's game
    // can use that place, which is why only one of the others is lost.
    const std::string token = signUp(port, "Noor", "192.0.2.9");
    ASSERT_NE(token, "");
    RawSocket noor(port);
    EXPECT_TRUE(entersLobby(noor, "192.0.2.9", token));

    // The one that goes is the oldest of the address with four. Mira holds four as well, but hers
    // have signed in.
    EXPECT_FALSE(answers(most.front()));
    EXPECT_EQ(std::ranges::count_if(most, answers), 3);
    for (auto* sockets : {&miras, &site, &fewest}) EXPECT_TRUE(std::ranges::all_of(*sockets, answers));
    ann.send(wire::frameOf(wire::RoomMessage{2, platform::Message::of(msg::kChat, "Ann", "Still here")}));
    EXPECT_TRUE(receivesText(ann, "Still here"));
}

TEST_F(Sockets, AFullServerTurnsCallersAwayUntilOneLeaves) {
    settings.sockets.connections = 1;
    const std::uint16_t port = start();
    auto first = std::make_optional<RawSocket>(port);
    first->upgrade();

    // Turned away without a byte, and the one inside keeps its place although it hasn't signed in.
    EXPECT_EQ(RawSocket(port).readUntilClosed(), "");
    EXPECT_TRUE(answers(*first));

    first.reset();
    // The server may take a moment to notice that the first has gone, and until then callers get
    // nothing. Any answer at all ends the loop.
    int tries_left = 10'000;
    while (tries_left > 0 && RawSocket(port).http("GET", "/me").empty()) --tries_left;
    EXPECT_GT(tries_left, 0);
}

TEST_F(Sockets, ForwardedAddressesCountOnlyBehindAProxy) {
    // One new account for each address and no refill, so a second sign-up from the same address
    // always gets 429.
    settings.gateway.limits.new_accounts_ipv4 = {.per_second = 0, .burst = 1};
    const auto log_in = [this](std::string_view name, std::string_view forwarded_for) {
        return RawSocket(host->port())
            .http("POST", "/login", concat(R"({"name": ")", name, R"("})"),
                  concat("X-Forwarded-For: ", forwarded_for, "\r\n"));
    };

    start();
    EXPECT_THAT(log_in("Mira", "192.0.2.1"), HasSubstr(" 200 "));
    // The header is ignored without a proxy, so both sign-ups count for the address that the test
    // itself connects from.
    EXPECT_THAT(log_in("Noor", "192.0.2.2"), HasSubstr(" 429 "));

    settings.behind_proxy = true;
    // A new host with an empty world in memory, so Mira's name is free again and no address has
    // used up its account.
    start();
    EXPECT_THAT(log_in("Mira", "192.0.2.1"), HasSubstr(" 200 "));
    EXPECT_THAT(log_in("Noor", "192.0.2.2"), HasSubstr(" 200 "));
    // The last address in the list counts, the one that the proxy itself adds. Noor has used up
    // its account; the first address, which has none yet, doesn't help.
    EXPECT_THAT(log_in("Ravi", "192.0.2.3, 192.0.2.2"), HasSubstr(" 429 "));
}

// As when the server is told to stop: a game that comes now must find nobody, and start a server of its own.
TEST_F(Sockets, OnceItStopsListeningThoseConnectedStayAndNobodyElseGetsIn) {
    const std::uint16_t port = start();
    RawSocket staying(port);
    staying.upgrade();

    host->stopListening();
    EXPECT_THROW(RawSocket{port}, std::runtime_error);
    EXPECT_TRUE(answers(staying));
}

TEST_F(Sockets, OfManyThatRaceForAPortExactlyOneWins) {
    // Borrows a port that the system found free, then gives it up, so that all four racers want
    // the same one.
    settings.port = start();
    host.reset();

    std::vector<std::future<platform::Result<std::unique_ptr<Host>>>> racers(4);
    for (auto& racer : racers) racer = std::async(std::launch::async, Host::start, settings);
    std::vector<std::unique_ptr<Host>> hosts;
    // The winner is kept in its future or in the list until all have tried. If it were destroyed
    // sooner, its port would be free and a second could win.
    for (auto& racer : racers) hosts.push_back(std::move(*racer.get()));

    EXPECT_EQ(std::count(hosts.begin(), hosts.end(), nullptr), 3);
}

}  // namespace
}  // namespace quorvale::server
