/*
 * Checks what the gateway lets a connection do before and after it signs in, and how it bounds
 * frames, rooms, connections, reads, working time and unsent bytes. RawPeer stands in for a socket
 * and passes raw frames to the gateway, so a test can break the protocol in ways that a Bot would
 * not. Most limits are tested by setting a small one, using it up, showing that others are still
 * served, and then advancing the clock or freeing a place. What the gateway sends is due on the
 * server's clock, so a frame reaches a peer once the clock is advanced, even by zero.
 */
#include <gmock/gmock.h>

#include <deque>
#include <utility>

#include "common/messages/items.h"
#include "common/messages/offers.h"
#include "common/messages/standing.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "common/trade_log_entry.h"
#include "platform/backend/wire.h"
#include "platform/string_tools.h"
#include "server/trade_log.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using platform::Error;

// A socket that may say anything.
class RawPeer : public server::Peer {
public:
    // The gateway may refuse the address and call close() within connect(). The members have been
    // initialised by then, so `closed` can be read right after construction. The gateway refers to
    // this object until the destructor reports it closed, so a peer must stay at one address and
    // be destroyed before its server.
    explicit RawPeer(TestServer& server, std::string_view address = "192.0.2.1") : server_(server) {
        server.gateway().connect(*this, address);
    }
    ~RawPeer() override { server_.gateway().closed(*this); }

    void send(std::string frame) override { frames.push_back(std::move(frame)); }
    // Only notes the call. The object goes on living, so a test can still speak on a closed
    // connection, and a place that becomes free was freed by the gateway and not by the
    // destructor.
    void close() override { closed = true; }
    // A test sets this number to pretend that the other side is slow to read.
    std::size_t unsent() const override { return unsent_bytes; }

    // Advancing by zero moves no allowance or timeout, but runs what is due now, which includes
    // sending the answers to this frame.
    void say(const std::string& frame) {
        server_.gateway().received(*this, frame);
        server_.clock().advance(0s);
    }
    // Reads the first packet of the newest frame and does not compare its id, so it suits a
    // request whose answer comes first in the last frame sent; std::get throws if that packet is
    // something else.
    platform::Result<platform::Json> ask(wire::Id id, wire::Request::Body body) {
        say(wire::frameOf(wire::Request{id, std::move(body)}));
        return std::get<wire::Answer>(wire::decodeFrame(frames.back())->front()).result;
    }
    platform::Result<platform::Json> signIn(const std::string& token) {
        return ask(1, platform::Credentials{server::Settings().game_id, "public", token});
    }

    std::vector<std::string> frames;
    bool closed = false;
    std::size_t unsent_bytes = 0;

private:
    TestServer& server_;
};

TEST(Gateway, ServesNothingWithoutATokenAndOnlyOnePlayerPerSocket) {
    TestServer server;
    const server::Login ann = server.addPlayer(), bob = server.addPlayer();
    RawPeer peer(server), idle(server);

    EXPECT_EQ(peer.signIn("").error().kind, Error::Kind::kBadToken);
    EXPECT_EQ(peer.signIn(ann.token + "0").error().kind, Error::Kind::kBadToken);
    // Nothing but signing in is served yet, but neither bad tokens nor early requests end the
    // connection: the same peer signs in below.
    EXPECT_FALSE(peer.ask(2, wire::Load{"NaN", ann.id}));
    EXPECT_FALSE(peer.ask(3, platform::JoinRequest{"dealer", "Lobby"}));

    EXPECT_EQ(wire::readUserId(*peer.signIn(ann.token)), "fb" + ann.id);
    // A connection stays with its first player: another player's valid token is refused, while the
    // same player may sign in again.
    EXPECT_FALSE(peer.signIn(bob.token));
    EXPECT_TRUE(peer.signIn(ann.token));

    server.clock().advance(server::Limits().sign_in_wait);
    EXPECT_TRUE(idle.closed);
    EXPECT_FALSE(peer.closed);
}

TEST(Gateway, EndsOnlyTheConnectionThatBreaksTheProtocolOrALimit) {
    const server::Limits limits;
    std::string flood = "[";
    // One frame spends the whole burst, and the sign-in and join have already used some of it.
    // Each packet ends with a comma, and the last comma is then turned into the closing bracket.
    for (int i = 0; i < limits.packets.burst; ++i) flood += R"([2,"a",""],)";
    flood.back() = ']';
    const std::string oversized = wire::frameOf(wire::RoomMessage{2, {std::string(limits.frame_bytes, 'a')}});
    const std::string channel_in_use = R"([{"id":2,"op":"vault"}])";

    // Uses the default settings, so that the default limits from which the flood and the oversized
    // frame were built are the ones in force.
    TestServer server(server::Settings{});
    Bot bystander(server);
    ASSERT_TRUE(bystander.join(RoomType::kCity, "dealer"));
    // In order: no JSON at all, an object without an "op", a request that reuses the id of the
    // joined room, a frame whose text alone fills the limit, and too many packets.
    for (const std::string& frame :
         {std::string("hello"), std::string(R"([{"id":5,"ok":1}])"), channel_in_use, oversized, flood}) {
        RawPeer peer(server);
        ASSERT_TRUE(peer.signIn(server.addPlayer().token));
        ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealerCITY", "city"}));
        peer.say(frame);
        // Repeated because more may still arrive on a connection that is being closed; the gateway
        // has to bear it.
        peer.say(frame);
        EXPECT_TRUE(peer.closed) << frame.substr(0, 40);
        // The peer object still exists here, so a count of 1 shows that the gateway itself took it
        // out of the room when it closed the connection, and left the bystander in.
        EXPECT_THAT(bystander.listRooms(RoomType::kCity), testing::ElementsAre(testing::FieldsAre("dealerCITY", 1)));
    }
}

TEST(Gateway, DropsAMessageWithAnIntegerOutOfRangeAndServesTheNextOne) {
    TestServer server;
    RawPeer peer(server);
    const server::Login ann = server.addPlayer({.items = {{"blue", 9}}});
    ASSERT_TRUE(peer.signIn(ann.token));
    ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealer", "Lobby"}));
    // Counts the lottery answers since the last call and empties the frames, so that each count
    // stands for one say().
    const auto answers = [&peer] {
        int count = 0;
        for (const std::string& frame : std::exchange(peer.frames, {})) {
            // Kept in a variable because a loop directly over value() would refer into a temporary
            // result that is gone before the first pass.
            const std::vector<wire::Packet> packets = wire::decodeFrame(frame).value();
            for (const wire::Packet& packet : packets) {
                const auto* message = std::get_if<wire::RoomMessage>(&packet);
                count += message && message->message.type == "updLottery";
            }
        }
        return count;
    };
    // Discards what signing in and joining sent.
    answers();

    // Cut to 32 bits, 4294967297 and -4294967295 would both become 1 and pass for a valid amount;
    // -1 is below the range.
    for (const char* misfit : {R"([2,"lotteryAdd","si","blue",4294967297])", R"([2,"lotteryAdd","su","blue",-1])",
                               R"([2,"lotteryAdd","si","blue",-4294967295])"}) {
        peer.say(std::string("[") + misfit + "]");
        EXPECT_EQ(answers(), 0) << misfit;
        // The same misfit followed by a valid message in one frame: only the misfit may be
        // dropped, not the rest of its frame.
        peer.say(std::string("[") + misfit + R"(,[2,"lotteryAdd","si","blue",1]])");
        EXPECT_EQ(answers(), 1) << misfit;
    }
    EXPECT_FALSE(peer.closed);
    // Three valid messages took one each from the 9, and the misfits took nothing.
    EXPECT_EQ(server.count(ann.id, "blue"), 6);
}

TEST(Gateway, BoundsTheRoomsOfAConnection) {
    server::Settings settings = testSettings();
    settings.limits.rooms_per_connection = 2;
    TestServer server(settings);
    Bot bot(server);
    EXPECT_TRUE(bot.join(RoomType::kCity, "dealer") && bot.join(RoomType::kCity, "exchange"));
    EXPECT_FALSE(bot.join(RoomType::kCity, "quorvale"));
}

// Asks for up to five players by name. The tests use it as a read that costs five records of an
// allowance.
const platform::RangeQuery kByName{std::string(table::kPlayers), std::string(table::kNameIndex), std::nullopt, 5};

TEST(Gateway, APlayerHoldsAFewConnectionsAndTheOldestGivesWay) {
    server::Settings settings = testSettings();
    settings.limits.connections_per_player = 2;
    TestServer server(settings);
    const server::Login ann = server.addPlayer(), bob = server.addPlayer();
    RawPeer bobs(server);
    ASSERT_TRUE(bobs.signIn(bob.token));
    ASSERT_TRUE(bobs.ask(2, platform::JoinRequest{"dealer", "Lobby"}));

    std::deque<RawPeer> anns;
    // A deque leaves its elements in place as it grows, which the gateway's references to the
    // peers need. The third sign-in closes the first connection and the fourth closes the second.
    for (int opened = 0; opened < 4; ++opened) ASSERT_TRUE(anns.emplace_back(server).signIn(ann.token));
    // Signing in again on a connection that is counted already counts nothing.
    ASSERT_TRUE(anns.back().signIn(ann.token));

    EXPECT_TRUE(anns[0].closed && anns[1].closed);
    EXPECT_FALSE(anns[2].closed || anns[3].closed);
    EXPECT_TRUE(anns[2].ask(3, platform::JoinRequest{"dealer", "Lobby"}));
    EXPECT_FALSE(bobs.closed);
    // Bob's connection and anns[2]. The limit is kept for each player, so Ann's four sign-ins cost
    // Bob nothing.
    EXPECT_EQ(server.realm().lobby.find("dealer")->members().size(), 2);
}

TEST(Gateway, BoundsTheConnectionsOfAnAddressThatAreSigningIn) {
    server::Settings settings = testSettings();
    settings.limits.signing_in_per_address = 2;
    TestServer server(settings);
    std::deque<RawPeer> peers;
    // Tells whether the gateway kept the connection. A refused peer stays in the deque too, so the
    // indexes follow the order of the calls.
    const auto open = [&](std::string_view address) { return !peers.emplace_back(server, address).closed; };

    EXPECT_TRUE(open("2001:db8::1") && open("2001:db8::2"));
    EXPECT_FALSE(open("2001:db8::3")) << "the same /64";
    // The IPv4-mapped form and the plain one are the same address, so together they fill its two
    // places.
    EXPECT_TRUE(open("::ffff:192.0.2.1") && open("192.0.2.1"));
    EXPECT_FALSE(open("192.0.2.1"));
    EXPECT_TRUE(open("2001:db8:0:1::1")) << "the next /64";

    // One that signs in leaves its place, and so does one that is dropped for not signing in.
    ASSERT_TRUE(peers[0].signIn(server.addPlayer().token));
    EXPECT_TRUE(open("2001:db8::4"));
    EXPECT_FALSE(open("2001:db8::5"));
    // Drops the two of the /64 that are still waiting, ::2 and ::4, which makes room for two more.
    // peers[0] has signed in and is not affected.
    server.clock().advance(settings.limits.sign_in_wait);
    EXPECT_FALSE(peers[0].closed);
    EXPECT_TRUE(open("2001:db8::6") && open("2001:db8::7"));
}

TEST(Gateway, BoundsTheConnectionsOfASlash48ThatAreSigningInHoweverManyOfItsSlash64sTheyUse) {
    server::Settings settings = testSettings();
    settings.limits.signing_in_per_address = 2;
    settings.limits.signing_in_per_48 = 3;
    TestServer server(settings);
    std::deque<RawPeer> peers;
    const auto open = [&](std::string_view address) { return !peers.emplace_back(server, address).closed; };

    // Each address is in a /64 of its own, so none comes near the limit of two; the fourth is
    // refused by the limit of the /48 alone.
    EXPECT_TRUE(open("2001:db8:0:1::1") && open("2001:db8:0:2::1") && open("2001:db8:0:3::1"));
    EXPECT_FALSE(open("2001:db8:0:4::1"));
    EXPECT_TRUE(open("2001:db8:1:4::1")) << "the next /48";
    EXPECT_TRUE(open("192.0.2.1") && open("192.0.2.1"));

    // Signing in also gives back the place in the /48, and exactly one.
    ASSERT_TRUE(peers[0].signIn(server.addPlayer().token));
    EXPECT_TRUE(open("2001:db8:0:4::1"));
    EXPECT_FALSE(open("2001:db8:0:5::1"));
}

TEST(Gateway, ReadsCountAgainstTheirPlayerAndAddressOverEveryConnection) {
    server::Settings settings = testSettings();
    settings.limits.records_by_player = {.per_second = 1, .burst = 10};
    settings.limits.records_by_address = {.per_second = 1, .burst = 15};
    TestServer server(settings);
    const server::Login ann = server.addPlayer(), bob = server.addPlayer(), cyd = server.addPlayer();
    // Opens a connection, reads until it is refused or has read `times` times, and closes it on
    // return, so whatever carries over to the next call is kept for the player or the address. The
    // vault at the end shows that spent records block only reads of records.
    const auto reads = [&server](std::string_view address, const server::Login& login, int times) {
        RawPeer peer(server, address);
        // An ASSERT cannot be used here, as it returns nothing and this lambda returns an int.
        if (!peer.signIn(login.token)) throw std::runtime_error("not signed in");
        int read = 0;
        while (read < times && peer.ask(2, kByName)) ++read;
        EXPECT_TRUE(peer.ask(3, platform::wire::LoadVault{}));
        return read;
    };

    // Each read takes 5. Ann's 10 allow two, which leaves 5 of the 15 of her /64, so Bob gets one
    // although he has 10 of his own. Cyd, at another address, gets her full two. Back in the /64,
    // Ann has nothing left.
    EXPECT_EQ(reads("2001:db8::1", ann, 3), 2);
    EXPECT_EQ(reads("2001:db8::1", ann, 3), 0) << "a new connection";
    EXPECT_EQ(reads("2001:db8::2", bob, 3), 1) << "another player of the same /64";
    EXPECT_EQ(reads("192.0.2.7", cyd, 3), 2);
    EXPECT_EQ(reads("2001:db8::9", ann, 1), 0);

    // Five seconds give back 5 to Ann and 5 to the /64, enough for one read.
    server.clock().advance(5s);
    EXPECT_EQ(reads("2001:db8::9", ann, 3), 1);
}

// A trade log reads a player's latest trades, as a range does records, and a cheat makes their own as long as they
// like by trading a coin back and forth with a second account.
TEST(Gateway, ATradeLogCountsItsTradesAgainstTheReadersAllowance) {
    server::Settings settings = testSettings();
    settings.limits.records_by_player = {.per_second = 10, .burst = 250};
    TestServer server(settings);
    Bot ann(server, {.items = {{"cap", 1}}, .coins = 200});
    Bot bob(server, {.coins = 200});
    Bot cyd(server);
    // Each pass hands the cap to Bob for a coin and back to Ann for a coin, so both end with what
    // they had, and 120 trades are logged: more than one log shows.
    server.transact([&] {
        for (int trade = 0; trade < 60; ++trade) {
            server::swapAndLog(server.realm(), {ann.id(), {{"cap", 1}}}, {bob.id(), {}, 1});
            server::swapAndLog(server.realm(), {bob.id(), {{"cap", 1}}}, {ann.id(), {}, 1});
        }
    });
    Bot second_device = Bot::signedInAs(server, ann.login());
    ann.enterLobby();
    cyd.enterLobby();
    second_device.enterLobby("dealer");
    // How many trades the reader is shown; -1 if it is told to wait, when the window still hears an empty answer.
    const auto rows = [](Bot& reader) {
        reader.received.clear();
        reader.send(RoomType::kLobby, msg::kTradeLog);
        const std::vector<std::string> entries = platform::split(
            std::get<std::string>(reader.received.last(msg::kTradeLog).value().args.at(0)), TradeLogEntry::kSeparator);
        // An empty answer splits into a single empty string. -2 marks a refusal that came with
        // trades all the same.
        if (reader.received.has(msg::kAlert)) return entries == std::vector<std::string>{""} ? -1 : -2;
        // Skips empty entries, so a player without trades counts 0 and not 1.
        return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return !entry.empty(); }));
    };

    // Two logs of 100 leave 50 of Ann's 250, too little for a third on either of her connections.
    EXPECT_EQ(rows(ann), 100);
    EXPECT_EQ(rows(ann), 100);
    EXPECT_EQ(rows(ann), -1);
    EXPECT_EQ(rows(second_device), -1) << "a second connection";
    EXPECT_EQ(rows(cyd), 0) << "another player";

    // Four seconds bring the 50 to 90, still short of 100; the fifth second brings it to 100.
    server.clock().advance(4s);
    EXPECT_EQ(rows(ann), -1);
    server.clock().advance(1s);
    EXPECT_EQ(rows(second_device), 100);

    // A player's card reads as many of their trades, for its trust.
    cyd.received.clear();
    // Ann's allowance was emptied just above, yet two cards are served, so they are charged to
    // Cyd, who asks. Her 250 pays for two at 100 each and not for a third.
    for (int card = 0; card < 3; ++card) cyd.send(RoomType::kLobby, msg::kGetPlayerStats, ann.id());
    EXPECT_EQ(cyd.received.ofType(msg::kGotPlayerStats).size(), 2);
    EXPECT_EQ(cyd.received.last(msg::kAlert), platform::Message::of(msg::kAlert, refusal::kTooMuchAtOnce));
}

// Each time that the server reads its work clock, a millisecond more has passed: so every frame, and every packet in
// it, takes a millisecond, whatever it asks for.
void timeEachStepAsAMillisecond(TestServer& server) {
    // The closure keeps its own running time, starting at zero, so the work measured does not
    // depend on the speed of the machine.
    server.gateway().timeWorkBy([elapsed = std::chrono::nanoseconds()]() mutable { return elapsed += 1ms; });
}

// Returns the packets by value, so a loop may run directly over the call.
std::vector<wire::Packet> packetsOf(const std::string& frame) {
    return wire::decodeFrame(frame).value();
}

// Three accounts of one /64, with four connections each, ask for the uniques' owners as hard as they may. Every kind
// of request takes from the same allowances, of its player, its /64 and its /48, whichever connection it comes by.
TEST(Gateway, EveryRequestIsChargedTheServersTimeToItsPlayerItsAddressAndItsSite) {
    // In steps of a millisecond, a player has 50, a /64 has 100 and a /48 has 120. Three players
    // could spend 150 between them, so the /64 is what stops them.
    server::Settings settings = testSettings();
    settings.limits.work_by_player = {.per_second = 0.01, .burst = 0.05};
    settings.limits.work_by_address = {.per_second = 0.01, .burst = 0.1};
    settings.limits.work_by_site = {.per_second = 0.01, .burst = 0.12};
    TestServer server(settings);
    timeEachStepAsAMillisecond(server);
    Bot honest(server);  // On this machine, which is bounded by its players alone.
    honest.enterLobby();

    std::deque<RawPeer> flood;
    for (int account = 0; account < 3; ++account) {
        const server::Login login = server.addPlayer();
        for (int connection = 0; connection < 4; ++connection) {
            // Account and connection fill only the last two groups of the address, so all twelve
            // peers share one /64.
            RawPeer& peer = flood.emplace_back(server, platform::concat("2001:db8::", account, ':', connection));
            ASSERT_TRUE(peer.signIn(login.token));
            if (connection == 0) ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"quorvale", "Lobby"}));
        }
    }
    // How many of `count` loads in one frame are served.
    const auto served = [](RawPeer& peer, wire::Id count) {
        wire::FrameWriter loads;
        for (wire::Id id = 3; id < 3 + count; ++id) loads.add(wire::Request{id, wire::Load{"NaN", "Uniques"}});
        // All the answers are expected in one frame, and each must be an Answer: either the record
        // or the refusal with its text.
        peer.say(loads.take());
        int served = 0;
        for (const wire::Packet& packet : packetsOf(peer.frames.back())) {
            const auto& answer = std::get<wire::Answer>(packet);
            if (answer.result) {
                ++served;
            } else {
                EXPECT_EQ(answer.result.error().text, refusal::kTooMuchAtOnce);
            }
        }
        return served;
    };
    // In turns, one account after the other.
    std::vector<int> served_by_player(3);
    // Each turn uses another connection of every account. Taking turns keeps the first account
    // from spending the shared allowance before the others get a share; 240 loads are asked for in
    // all.
    for (int turn = 0; turn < 4; ++turn) {
        for (int account = 0; account < 3; ++account)
            served_by_player[account] += served(flood[account * 4 + turn], 20);
    }
    EXPECT_THAT(served_by_player, testing::Each(testing::Gt(0)));
    EXPECT_LE(served_by_player[0] + served_by_player[1] + served_by_player[2], 100);
    // A different kind of request, on a connection that has joined no room, is refused as well.
    EXPECT_FALSE(flood.back().ask(2, wire::LoadVault{}));

    // A room message is not handed to its rule, and a run of them is told once.
    RawPeer& in_lobby = flood.front();
    in_lobby.say(wire::FrameWriter()
                     .add(wire::RoomMessage{2, platform::Message::of(msg::kGetInventory)})
                     .add(wire::RoomMessage{2, platform::Message::of(msg::kGetInventory)})
                     .take());
    const std::vector<wire::Packet> told = packetsOf(in_lobby.frames.back());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(std::get<wire::RoomMessage>(told.front()).message,
              platform::Message::of(msg::kAlert, refusal::kTooMuchAtOnce));
    // And so is a web request of the /64, or of another /64 of its /48.
    const auto web_status = [&server](std::string_view address) {
        return server.gateway().handleHttp({.target = "/quorvale/gettime.php", .address = std::string(address)}).status;
    };
    EXPECT_EQ(web_status("2001:db8::7"), server::HttpStatus::kTooManyRequests);
    // Nobody has used this /64 before, so the refusal can only come from the allowance of the /48.
    EXPECT_EQ(web_status("2001:db8:0:1::7"), server::HttpStatus::kTooManyRequests);
    EXPECT_EQ(web_status("2001:db8:1::7"), server::HttpStatus::kOk) << "another /48";

    // The honest player, and a newcomer of another /48, are served all the while.
    EXPECT_TRUE(honest.load("NaN", "Uniques"));
    honest.received.clear();
    honest.send(RoomType::kLobby, msg::kGetInventory);
    EXPECT_TRUE(honest.received.has(msg::kGotInventory));
    // Who may ask for no more than their player's allowance, over two connections.
    const server::Login newcomer = server.addPlayer();
    std::deque<RawPeer> elsewhere;
    // Both addresses lie in one /64 whose 100 steps exceed the player's 50, so the player's
    // allowance runs out first.
    for (const std::string_view address : {"2001:db8:1::1", "2001:db8:1::2"}) {
        ASSERT_TRUE(elsewhere.emplace_back(server, address).signIn(newcomer.token));
    }
    // Of 60 loads, at most 50 can be served; a few steps fewer remain, as signing in and the
    // frames themselves take time too.
    EXPECT_THAT(served(elsewhere[0], 30) + served(elsewhere[1], 30), testing::AllOf(testing::Gt(40), testing::Le(50)));

    // The allowances come back with time.
    server.clock().advance(10min);
    EXPECT_TRUE(flood.back().ask(103, wire::LoadVault{}));
    // The peer is still in its room: being refused has cost it neither its connection nor its
    // membership.
    in_lobby.say(wire::frameOf(wire::RoomMessage{2, platform::Message::of(msg::kGetInventory)}));
    EXPECT_EQ(std::get<wire::RoomMessage>(packetsOf(in_lobby.frames.back()).front()).message.type, msg::kGotInventory);
}

TEST(Gateway, BuildsNoAnswerThatItsPeerCouldNotBeSent) {
    server::Settings settings = testSettings();
    settings.limits.queued_bytes = 32 * 1024;
    TestServer server(settings);
    for (int added = 0; added < 30; ++added) server.addPlayer();
    RawPeer peer(server);
    ASSERT_TRUE(peer.signIn(server.addPlayer().token));

    // Each answer is some 11 KB; together they would be many times what the peer may be sent.
    wire::FrameWriter frame;
    for (wire::Id id = 2; id < 52; ++id)
        frame.add(wire::Request{id, platform::RangeQuery{kByName.table, kByName.index, std::nullopt, 50}});
    // Drops the earlier answers, so that the size below counts only the frame sent for these fifty
    // requests.
    peer.frames.clear();
    peer.say(frame.take());
    ASSERT_EQ(peer.frames.size(), 1);
    EXPECT_LT(peer.frames.back().size(), settings.limits.queued_bytes);
    const std::vector<wire::Packet> answers = wire::decodeFrame(peer.frames.back()).value();
    // Every request gets an answer, but once the frame is nearly full the answer is a short
    // refusal. At some 11 KB each, only the first few can carry records.
    ASSERT_EQ(answers.size(), 50);
    EXPECT_TRUE(std::get<wire::Answer>(answers.front()).result);
    EXPECT_FALSE(std::get<wire::Answer>(answers.back()).result);

    // With a full backlog even the small vault is refused, though the refusal itself is still
    // sent. Once the backlog is gone, the same connection is served again.
    peer.unsent_bytes = settings.limits.queued_bytes;
    EXPECT_FALSE(peer.ask(2, platform::wire::LoadVault{}));
    peer.unsent_bytes = 0;
    EXPECT_TRUE(peer.ask(3, kByName));
    EXPECT_FALSE(peer.closed);
}

TEST(Gateway, SendsWhatIsDueToAPeerAsOneFrameInOrder) {
    TestServer server;
    RawPeer peer(server);
    ASSERT_TRUE(peer.signIn(server.addPlayer().token));
    ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealer", "Lobby"}));
    peer.frames.clear();

    server::Room& room = *server.realm().lobby.find("dealer");
    room.broadcast("a", 1);
    // The second argument names the member to leave out, and the peer is the only member, so this
    // reaches nobody.
    room.broadcast(platform::Message::of("not for you"), room.members().front());
    room.members().front()->send("b");
    // The three calls above only queue; the frame goes out here.
    server.clock().advance(0s);

    // The leading 2 is the id with which the peer joined the room. "i" marks one integer argument,
    // and the empty string marks a message without arguments.
    EXPECT_THAT(peer.frames, testing::ElementsAre(R"([[2,"a","i",1],[2,"b",""]])"));
}

}  // namespace
}  // namespace quorvale::test
