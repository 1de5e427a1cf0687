#include <gmock/gmock.h>

#include "common/event_code_hash.h"
#include "common/widgets/item_icon.h"
#include "lobby/chat.h"
#include "lobby/community/event_plaque.h"
#include "lobby/community/event_verdict.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void tryCode(const Game& game, std::string_view code) {
    game.type("Event code", code);
    game.tap(game.has("Try again") ? "Try again" : "Submit");
    game.settle();
}

TEST(EventVerdict, FollowsThePlaces) {
    using enum EventVerdict;
    constexpr double kRight = 7;
    const EventRecord::Winner free{}, me{"me", "", kRight}, other{"other", "", kRight}, stale{{}, {}, kRight};
    const struct {
        const char* name;
        std::array<EventRecord::Winner, 3> winners;
        double hash;
        bool board_is_full;
        EventVerdict verdict;
    } cases[] = {
        {"first", {free, free, free}, kRight, false, kClaim},
        {"third", {other, other, free}, kRight, false, kClaim},
        {"wrong", {free, free, free}, 8, false, kWrongCode},
        {"full, whatever the code", {other, other, other}, 8, false, kTaken},
        {"the board still shows three", {other, other, free}, kRight, true, kTaken},
        {"already first", {me, free, free}, kRight, false, kWrongCode},
        {"already second", {other, me, free}, kRight, false, kWrongCode},
        {"second, and the first was deleted", {free, me, free}, kRight, false, kClaim},
        {"a free place that kept its code", {stale, other, other}, kRight, false, kWrongCode},
    };
    for (const auto& each : cases) {
        const EventRecord event{.last_code = kRight, .winners = each.winners};
        EXPECT_EQ(judgeEventCode(event, each.hash, "me", each.board_is_full), each.verdict) << each.name;
    }
    EXPECT_EQ(judgeEventCode({}, 0, "me", false), kWrongCode);
}

TEST(CodeEvent, ThreeOfFourPlayersWinAndStaffFreeAPlace) {
    World world;
    Player& maker = world.playerInLobby({.name = "Mira", .role = Role::kEventer, .items = {{"cap", 8}}});
    std::vector<Player*> players;
    for (const char* lobby : {"quorvale", "quorvale", "dealer", "quorvale"}) {
        players.push_back(&world.playerInLobby({}, {.lobby = lobby}));
    }
    maker.hub.feature<Chat>().sendLobbyChat("/event Pear:cap:2:a green fruit");
    maker.settle();
    EXPECT_THAT(maker.record().achievements, ElementsAre("eventmaker"));

    tryCode(*players[0], "apple");
    EXPECT_TRUE(players[0]->has("Error: Wrong Code."));
    for (Player* winner : {players[0], players[1], players[2]}) {
        EXPECT_TRUE(winner->has("Small Description: a green fruit"));
        winner->type("Your profile link", "<b>" + winner->id());
        tryCode(*winner, "PEAR");
        EXPECT_THAT(winner->dismissAlert(), HasSubstr("won 2 x"));
        EXPECT_EQ(winner->count("cap"), 2);
        EXPECT_TRUE(maker.has("<b>" + winner->id()));
    }
    EXPECT_TRUE(players[0]->has("3 Tries Left."));
    Player& late = *players[3];
    tryCode(late, "pear");
    EXPECT_TRUE(late.has("Error: Code Already Taken By 3 People."));

    late.hover(*late.all<EventPlaque>()[1]);
    EXPECT_FALSE(late.has("delete 2nd") || late.has("refresh everyone"));
    maker.hover(*maker.all<EventPlaque>()[1]);
    maker.tap("delete 2nd");
    maker.settle();
    EXPECT_FALSE(late.has("2nd"));
    EXPECT_TRUE(late.has("3rd"));
    tryCode(late, "pear");
    EXPECT_EQ(late.count("cap"), 2);
    EXPECT_EQ(maker.hub.records.event_record->winners[1].link, late.record().first_name);
    EXPECT_EQ(maker.count("cap"), 0);
}

TEST(EventCodePanel, CountsTriesAndRefusesFromTheFifthOn) {
    const struct {
        std::optional<std::int64_t> used;
        bool unlimited;
        bool reported;
        const char* tries;
        const char* error;
    } cases[] = {
        {std::nullopt, false, false, "4 Tries Left.", "Error: Wrong Code."},
        {4, false, true, "0 Tries Left.", "Error: Wrong Code."},
        {5, false, false, "0 Tries Left.", "Error: Max Times Reached, Try Again Later"},
        {6, false, false, "-1 Tries Left.", "Error: Max Times Reached, Try Again Later"},
        {5, true, false, "Infinite Tries", "Error: Wrong Code."},
    };
    for (const auto& each : cases) {
        ScriptedGame game;
        game.backend.player.used_tries = each.used;
        game.backend.all.unlimited_tries = each.unlimited;
        game.refresh();
        tryCode(game, "guess");
        const std::vector<Message> report(each.reported ? 1 : 0, Message::of("inputWinner", ".-."));
        EXPECT_EQ(game.takeSent(RoomType::kLobby), report);
        EXPECT_TRUE(game.has(each.tries) && game.has(each.error)) << game.shownText();
    }
}

TEST(EventCodePanel, RecoversFromFailuresAndClaimsWithTheOwnId) {
    ScriptedGame game;
    game.backend.event.last_code = eventCodeHash("myid");
    tryCode(game, "");
    EXPECT_TRUE(game.has("Error: Wrong Code."));
    game.backend.fail(Ask::kAuthenticate);
    tryCode(game, "100001");
    EXPECT_TRUE(game.has("Error: Scripted failure"));
    EXPECT_THAT(game.takeSent(RoomType::kLobby), IsEmpty());

    game.backend.stopFailing(Ask::kAuthenticate);
    tryCode(game, "100001");
    EXPECT_THAT(game.takeSent(RoomType::kLobby),
                ElementsAre(Message::of("inputWinner", "eventWinner", "Your profile link", eventCodeHash("myid"))));
    EXPECT_FALSE(game.has("Submit"));
    game.advance(2s);
    EXPECT_TRUE(game.has("Submit"));
}

TEST(EventBoard, ShowsStandInsAndAllowsOneDeletionForEachLoad) {
    ScriptedGame game({.role = Role::kEventer});
    EventRecord& event = game.backend.event;
    event = {.maker_name = "Mira", .item = "no such item", .count = "3", .description = "nothing"};
    event.winners[1].id = "100003";
    game.refresh();
    EXPECT_TRUE(game.has("Small Description: No Description About Event"));
    ASSERT_EQ(game.all<ItemIcon>().size(), 1);
    EXPECT_EQ(game.top<ItemIcon>().code(), "red");
    EXPECT_FALSE(game.has("2nd"));

    event.winners[0].id = "100002";
    game.refresh();
    game.settle();
    // By finger, which hovers only while it is down.
    game.tap(*game.all<EventPlaque>()[0]);
    game.hoverAt({300, 300});
    game.tap("delete 1st");
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("deleteEvent", "deleteWinner", "1st")));
    game.hover(*game.all<EventPlaque>()[1]);
    EXPECT_FALSE(game.has("delete 2nd"));
}

}  // namespace
}  // namespace quorvale::test
