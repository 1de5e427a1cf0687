#include <gmock/gmock.h>

#include <utility>

#include "platform/backend/wire.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using platform::Error;

// A socket that may say anything.
class RawPeer : public server::Peer {
public:
    explicit RawPeer(TestServer& server) : server_(server) { server.gateway().connect(*this, "192.0.2.1"); }
    ~RawPeer() override { server_.gateway().closed(*this); }

    void send(std::string frame) override { frames.push_back(std::move(frame)); }
    void close() override { closed = true; }

    void say(const std::string& frame) {
        server_.gateway().received(*this, frame);
        server_.clock().advance(0s);
    }
    platform::Result<platform::Json> ask(wire::Id id, wire::Request::Body body) {
        say(wire::frameOf(wire::Request{id, std::move(body)}));
        return std::get<wire::Answer>(wire::decodeFrame(frames.back())->front()).result;
    }
    platform::Result<platform::Json> signIn(const std::string& token) {
        return ask(1, platform::Credentials{server::Settings().game_id, "public", token});
    }

    std::vector<std::string> frames;
    bool closed = false;

private:
    TestServer& server_;
};

TEST(Gateway, ServesNothingWithoutATokenAndOnlyOnePlayerPerSocket) {
    TestServer server;
    const server::Login ann = server.addPlayer(), bob = server.addPlayer();
    RawPeer peer(server), idle(server);

    EXPECT_EQ(peer.signIn("").error().kind, Error::Kind::kBadToken);
    EXPECT_EQ(peer.signIn(ann.token + "0").error().kind, Error::Kind::kBadToken);
    EXPECT_FALSE(peer.ask(2, wire::Load{"NaN", ann.id}));
    EXPECT_FALSE(peer.ask(3, platform::JoinRequest{"dealer", "Lobby"}));

    EXPECT_EQ(wire::readUserId(*peer.signIn(ann.token)), "fb" + ann.id);
    EXPECT_FALSE(peer.signIn(bob.token));
    EXPECT_TRUE(peer.signIn(ann.token));

    server.clock().advance(server::Limits().sign_in_wait);
    EXPECT_TRUE(idle.closed);
    EXPECT_FALSE(peer.closed);
}

TEST(Gateway, EndsOnlyTheConnectionThatBreaksTheProtocolOrALimit) {
    const server::Limits limits;
    std::string flood = "[";
    for (int i = 0; i < limits.packets.burst; ++i) flood += R"([2,"a",""],)";
    flood.back() = ']';
    const std::string oversized = wire::frameOf(wire::RoomMessage{2, {std::string(limits.frame_bytes, 'a')}});
    const std::string channel_in_use = R"([{"id":2,"op":"vault"}])";

    TestServer server(server::Settings{});
    Bot bystander(server);
    ASSERT_TRUE(bystander.join(RoomType::kCity, "dealer"));
    for (const std::string& frame :
         {std::string("hello"), std::string(R"([{"id":5,"ok":1}])"), channel_in_use, oversized, flood}) {
        RawPeer peer(server);
        ASSERT_TRUE(peer.signIn(server.addPlayer().token));
        ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealerCITY", "city"}));
        peer.say(frame);
        peer.say(frame);
        EXPECT_TRUE(peer.closed) << frame.substr(0, 40);
        EXPECT_THAT(bystander.listRooms(RoomType::kCity), testing::ElementsAre(testing::FieldsAre("dealerCITY", 1)));
    }
}

TEST(Gateway, DropsAMessageWithAnIntegerOutOfRangeAndServesTheNextOne) {
    TestServer server;
    RawPeer peer(server);
    const server::Login ann = server.addPlayer({.items = {{"blue", 9}}});
    ASSERT_TRUE(peer.signIn(ann.token));
    ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealer", "Lobby"}));
    const auto answers = [&peer] {
        int count = 0;
        for (const std::string& frame : std::exchange(peer.frames, {})) {
            const std::vector<wire::Packet> packets = wire::decodeFrame(frame).value();
            for (const wire::Packet& packet : packets) {
                const auto* message = std::get_if<wire::RoomMessage>(&packet);
                count += message && message->message.type == "updLottery";
            }
        }
        return count;
    };
    answers();

    for (const char* misfit : {R"([2,"lotteryAdd","si","blue",4294967297])", R"([2,"lotteryAdd","su","blue",-1])",
                               R"([2,"lotteryAdd","si","blue",-4294967295])"}) {
        peer.say(std::string("[") + misfit + "]");
        EXPECT_EQ(answers(), 0) << misfit;
        peer.say(std::string("[") + misfit + R"(,[2,"lotteryAdd","si","blue",1]])");
        EXPECT_EQ(answers(), 1) << misfit;
    }
    EXPECT_FALSE(peer.closed);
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

TEST(Gateway, SendsWhatIsDueToAPeerAsOneFrameInOrder) {
    TestServer server;
    RawPeer peer(server);
    ASSERT_TRUE(peer.signIn(server.addPlayer().token));
    ASSERT_TRUE(peer.ask(2, platform::JoinRequest{"dealer", "Lobby"}));
    peer.frames.clear();

    server::Room& room = *server.realm().lobby.find("dealer");
    room.broadcast("a", 1);
    room.broadcast(platform::Message::of("not for you"), room.members().front());
    room.members().front()->send("b");
    server.clock().advance(0s);

    EXPECT_THAT(peer.frames, testing::ElementsAre(R"([[2,"a","i",1],[2,"b",""]])"));
}

}  // namespace
}  // namespace quorvale::test
