/*
 * Checks who may enter which room and what the server does when players join, leave or send a
 * request that fails. Bots join rooms of a TestServer directly, and some tests hang handlers of
 * their own on a room's signals or routes to watch them from inside. Refusals are compared by
 * their text, since the player is shown why the door stayed shut.
 */
#include <gmock/gmock.h>

#include <list>

#include "common/messages/shell.h"
#include "platform/json.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using server::Member;
using testing::ElementsAre;
using testing::IsEmpty;

// An empty text stands for being let in, so one column of the table below covers both outcomes.
std::string refusalOf(const platform::Result<>& result) {
    return result ? "" : result.error().text;
}

TEST(Rooms, EnforceTheAccessRuleInEveryRoomOfALobby) {
    // A role opens only the lobbies meant for it: an admin gets into teamonly but still needs the
    // item for goldpassonly, and an unknown lobby is refused as missing.
    const struct {
        NewPlayer player;
        std::string_view lobby;
        std::string_view refusal;
    } cases[] = {
        {{}, "dealer", ""},
        {{}, "rareonly", "You Don't Own any rare Item"},
        {{.items = {{"afro", 1}}}, "rareonly", ""},
        {{.role = Role::kTrusted2}, "trustedonly", ""},
        {{.role = Role::kTrusted2}, "viponly", "You're Not VIP"},
        {{.role = Role::kAdmin}, "teamonly", ""},
        {{.role = Role::kAdmin}, "goldpassonly", "You Don't Own A goldpass Item"},
        {{}, "myown", "There is no such room."},
    };
    TestServer server;
    for (const auto& one : cases) {
        Bot bot(server, one.player);
        // The rule has to hold for every kind of room, or a player could slip into a closed lobby
        // through its city or marketplace.
        for (const RoomType type : {RoomType::kLobby, RoomType::kMiniGame, RoomType::kMarketplace, RoomType::kCity}) {
            EXPECT_EQ(refusalOf(bot.join(type, one.lobby)), one.refusal) << roomIdOf(one.lobby, type);
        }
    }
    Bot bot(server);
    // The city can be joined without a lobby, but the lobby room itself cannot. The last join
    // pairs the id dealerMG with the type name Lobby and is refused.
    EXPECT_TRUE(bot.join(RoomType::kCity, kNoLobby));
    EXPECT_FALSE(bot.join(RoomType::kLobby, kNoLobby));
    EXPECT_FALSE(bot.join({"dealerMG", "Lobby"}));
}

TEST(Rooms, AFullLobbyTakesNobodyNewAndIsListedWithItsCount) {
    TestServer server;
    // A list never moves its elements, so the bots keep their addresses while more are added.
    std::list<Bot> bots;
    for (int i = 0; i < kLobbyLimit; ++i) ASSERT_TRUE(bots.emplace_back(server).join(RoomType::kLobby));
    Bot late(server);
    EXPECT_EQ(refusalOf(late.join(RoomType::kLobby)), "Room Is Full");
    EXPECT_THAT(late.listRooms(RoomType::kLobby), ElementsAre(testing::FieldsAre("quorvale", kLobbyLimit)));

    // The same account on a second device gets into the full lobby because it takes the place of
    // its older session, so the head count does not grow.
    Bot second_device = Bot::signedInAs(server, bots.front().login());
    EXPECT_TRUE(second_device.join(RoomType::kLobby));
    EXPECT_FALSE(bots.front().isIn(RoomType::kLobby));

    // Once the last member has left, the room drops out of the listing.
    bots.clear();
    second_device.leave(RoomType::kLobby);
    EXPECT_THAT(late.listRooms(RoomType::kLobby), IsEmpty());
}

TEST(Rooms, ABannedPlayerGetsIntoTaskRoomsOnly) {
    TestServer server;
    Bot bot(server);
    bot.enterLobby();
    // The bot enters before the ban is written, so that expel has rooms to take it out of.
    server.update(bot.id(), [](PlayerRecord& record) { record.banned = true; });
    server.realm().expel(bot.id());

    EXPECT_FALSE(bot.join(RoomType::kCity));
    EXPECT_FALSE(bot.isIn(RoomType::kLobby) || bot.isIn(RoomType::kMiniGame) || bot.isIn(RoomType::kMarketplace));
    // A task room stays open to a banned player, who learns of the ban there through dis.
    bot.runTask(task::kCheckBan);
    EXPECT_THAT(bot.received.typesIn(RoomType::kTask), ElementsAre("dis"));
}

TEST(Rooms, RulesHearOfJoinsAndLeavesAndReachOnlyTheirRoom) {
    TestServer server;
    // Owns the connections made below; declared after the server, so it is destroyed first.
    platform::Owner rule;
    server::Rooms& city = server.realm().city;
    // Member state belongs to one player and room state to one room. The nick is kept at the join
    // because the leave handler needs it, and it is empty if none was given.
    city.joined.connect(rule, [](Member& member) {
        member.state<std::string>() = member.joinText("nick").value_or("");
        member.send("count", ++member.room().state<std::int32_t>());
    });
    city.left.connect(rule, [](Member& member) { member.room().broadcast("gone", member.state<std::string>()); });
    Bot ann(server), bob(server), far(server);

    ASSERT_TRUE(ann.join(RoomType::kCity, "dealer"));
    ASSERT_TRUE(bob.join(RoomType::kCity, "dealer", {{"nick", std::string("Bobby")}}));
    ASSERT_TRUE(far.join(RoomType::kCity, "exchange"));
    bob.dropConnection();

    // Ann and Bob share a room and count 1 and 2, while the bot in exchange starts again at 1.
    // Only Ann hears of the leave, as Bob is gone and the third bot is elsewhere.
    EXPECT_THAT(ann.received.ofType("count"), ElementsAre(Message::of("count", 1)));
    EXPECT_THAT(bob.received.ofType("count"), ElementsAre(Message::of("count", 2)));
    EXPECT_THAT(far.received.ofType("count"), ElementsAre(Message::of("count", 1)));
    EXPECT_THAT(ann.received.ofType("gone"), ElementsAre(Message::of("gone", "Bobby")));
    EXPECT_FALSE(bob.received.has("gone") || far.received.has("gone"));
}

TEST(Rooms, AHandlerThatThrowsCostsOnlyThatRequest) {
    TestServer server;
    platform::Owner rule;
    // The text of a Refusal reaches the player with its angle brackets escaped, so it cannot act
    // as markup in the alert.
    server.realm().lobby.routes.on("refuse", rule, [](Member&) { throw server::Refusal{"No <way>"}; });
    // This request must also end in an alert, of whatever text, and leave nothing in the store.
    server.realm().lobby.routes.on("break", rule, [&](Member&) { server.realm().store.put("t", "k", 1); });
    Bot bot(server);
    ASSERT_TRUE(bot.join(RoomType::kLobby));

    bot.send(RoomType::kLobby, "refuse");
    bot.send(RoomType::kLobby, "break");

    EXPECT_THAT(bot.received.ofType(msg::kAlert), ElementsAre(Message::of(msg::kAlert, "No &lt;way&gt;"), testing::_));
    EXPECT_TRUE(bot.isIn(RoomType::kLobby));
    EXPECT_FALSE(server.realm().store.has("t", "k"));
}

TEST(Rooms, TaskRoomsThatAreLeftOpenGiveWayAndAreNeverListed) {
    TestServer server;
    Bot bot(server);
    bot.enterLobby();
    // None of these rooms is left by hand. Without giving way they would use up the connection's
    // allowance of rooms, and the lobby must survive the clearing.
    for (int i = 0; i < 40; ++i) bot.runTask(task::kCheckBan);

    EXPECT_LT(server.realm().tasks.all().size(), server::Limits().rooms_per_connection);
    EXPECT_TRUE(bot.isIn(RoomType::kLobby));
    EXPECT_THAT(bot.listRooms(RoomType::kTask), IsEmpty());
    // An unknown task name leaves the bot in no task room at all.
    bot.runTask("noSuchTask");
    EXPECT_FALSE(bot.isIn(RoomType::kTask));
}

}  // namespace
}  // namespace quorvale::test
