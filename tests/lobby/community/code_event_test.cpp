/*
 * Follows a code event from the command that makes it, through the tries of the players, to the
 * winners on the board. The game hashes a typed code, counts tries and refuses some by itself; the
 * rest go to the server, whose answer brings the prize or an error. The first test runs all this
 * on a real server, the others hand a single game its data and answers to reach states that are
 * hard to play into.
 */
#include <gmock/gmock.h>

#include "common/event_code_hash.h"
#include "common/widgets/item_icon.h"
#include "lobby/chat.h"
#include "lobby/community/event_plaque.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// After a refusal the button reads Try again, so the same helper serves first and later tries.
void tryCode(const Game& game, std::string_view code) {
    game.type("Event code", code);
    game.tap(game.has("Try again") ? "Try again" : "Submit");
    game.settle();
}

TEST(CodeEvent, ThreeOfFourPlayersWinAndStaffFreeAPlace) {
    World world;
    // Eight caps are exactly four prizes of two: three for the first winners and one for the place
    // that is freed later.
    Player& maker = world.playerInLobby({.name = "Mira", .role = Role::kEventer, .items = {{"cap", 8}}});
    std::vector<Player*> players;
    // One player sits in another lobby and must be able to win as well.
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
        // The case of the letters doesn't matter. The link typed above must reach the maker as
        // plain characters.
        tryCode(*winner, "PEAR");
        EXPECT_THAT(winner->dismissAlert(), HasSubstr("won 2 x"));
        EXPECT_EQ(winner->count("cap"), 2);
        EXPECT_TRUE(maker.has("<b>" + winner->id()));
    }
    // Five tries, less the wrong apple and the right PEAR, leave three.
    EXPECT_TRUE(players[0]->has("3 Tries Left."));
    Player& late = *players[3];
    tryCode(late, "pear");
    EXPECT_TRUE(late.has("Error: Code Already Taken By 3 People."));

    late.hover(*late.all<EventPlaque>()[1]);
    // Hovering a plaque offers its actions to staff alone.
    EXPECT_FALSE(late.has("delete 2nd") || late.has("refresh everyone"));
    maker.hover(*maker.all<EventPlaque>()[1]);
    maker.tap("delete 2nd");
    maker.settle();
    // The third winner keeps that place. The freed one is the second, and the late player takes
    // it.
    EXPECT_FALSE(late.has("2nd"));
    EXPECT_TRUE(late.has("3rd"));
    tryCode(late, "pear");
    EXPECT_EQ(late.count("cap"), 2);
    // The late player typed no link, so the first name stands in for it.
    EXPECT_EQ(maker.hub.records.event_record->winners[1].link, late.record().first_name);
    EXPECT_EQ(maker.count("cap"), 0);

    // No game knows the answer once it has loaded the event, not even the maker's, nor what the winners typed.
    for (const Player* game : {&maker, &late}) {
        const EventRecord& event = *game->hub.records.event_record;
        EXPECT_FALSE(event.last_code);
        EXPECT_TRUE(
            std::ranges::none_of(event.winners, [](const auto& winner) { return winner.entered_code.has_value(); }));
    }
}

TEST(EventCodePanel, CountsTriesAndRefusesFromTheFifthOn) {
    const Message count = Message::of("inputWinner", ".-.");
    const Message claim = Message::of("inputWinner", "eventWinner", "Your profile link", eventCodeHash("guess"));
    const struct {
        std::optional<std::int64_t> used;
        bool unlimited;
        std::vector<Message> sent;
        const char* tries;
    } cases[] = {
        {std::nullopt, false, {claim}, "4 Tries Left."},
        {4, false, {count, claim}, "0 Tries Left."},
        {5, false, {}, "0 Tries Left."},
        {6, false, {}, "-1 Tries Left."},
        {5, true, {claim}, "Infinite Tries"},
    };
    for (const auto& each : cases) {
        ScriptedGame game;
        game.backend.player.used_tries = each.used;
        game.backend.all.unlimited_tries = each.unlimited;
        game.refresh();
        tryCode(game, "guess");
        EXPECT_EQ(game.takeSent(RoomType::kLobby), each.sent);
        EXPECT_TRUE(game.has(each.tries)) << game.shownText();
        // Refused here, or waiting for the server.
        EXPECT_EQ(game.has("Error: Max Times Reached, Try Again Later"), each.sent.empty());
        // Submit goes away while the game waits for the answer and stays after a refusal made
        // here.
        EXPECT_EQ(game.has("Submit"), each.sent.empty());
    }
}

TEST(EventCodePanel, ShowsTheServersAnswerAndClaimsWithTheOwnId) {
    ScriptedGame game;
    // An empty code is refused without asking the server.
    tryCode(game, "");
    EXPECT_TRUE(game.has("Error: Wrong Code."));
    EXPECT_THAT(game.takeSent(RoomType::kLobby), IsEmpty());

    // Typing one's own id claims with the hash of myid instead, so an event can have each player's
    // own id as its answer.
    const Message own_id = Message::of("inputWinner", "eventWinner", "Your profile link", eventCodeHash("myid"));
    for (const char* reason : {"Wrong Code.", "Code Already Taken By 3 People."}) {
        tryCode(game, "100001");
        EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(own_id));
        // In the second round this shows that the old error goes as soon as a new try is sent.
        EXPECT_FALSE(game.has("Error:"));
        game.receive(RoomType::kLobby, "eventAnswer", "refused", reason);
        EXPECT_TRUE(game.has(platform::concat("Error: ", reason)) && game.has("Try again"));
    }

    tryCode(game, "100001");
    game.receive(RoomType::kLobby, "eventAnswer", "won", "");
    EXPECT_FALSE(game.has("Error:") || game.has("Try again") || game.has("Submit"));
    // After a win there is no button at first. Submit is back within three seconds.
    game.advance(3s);
    EXPECT_TRUE(game.has("Submit"));

    // A try that can't be sent, in the moment before the game hears that its lobby is lost, is not left waiting.
    game.hub.net.lobby_connection = {};
    tryCode(game, "pear");
    EXPECT_TRUE(game.has("Error: Not connected.") && game.has("Try again"));
    EXPECT_FALSE(game.has("Submit"));
    EXPECT_FALSE(game.hub.loadingOverlay().visible());
}

TEST(EventBoard, ShowsStandInsAndAllowsOneDeletionForEachLoad) {
    ScriptedGame game({.role = Role::kEventer});
    EventRecord& event = game.backend.event;
    event = {.maker_name = "Mira", .item = "no such item", .count = "3", .description = "nothing"};
    // A second winner without a first one is not shown.
    event.winners[1].id = "100003";
    game.refresh();
    EXPECT_TRUE(game.has("Small Description: No Description About Event"));
    ASSERT_EQ(game.all<ItemIcon>().size(), 1);
    // An unknown item code still gets an icon, the red one.
    EXPECT_EQ(game.top<ItemIcon>().code(), "red");
    EXPECT_FALSE(game.has("2nd"));

    event.winners[0].id = "100002";
    game.refresh();
    game.settle();
    // By finger, which hovers only while it is down.
    game.tap(*game.all<EventPlaque>()[0]);
    // Moves the pointer off the plaque, and the tap must have left its delete button usable.
    game.hoverAt({300, 300});
    game.tap("delete 1st");
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("deleteEvent", "deleteWinner", "1st")));
    // One deletion has been sent since the event was loaded, so the second plaque offers none.
    game.hover(*game.all<EventPlaque>()[1]);
    EXPECT_FALSE(game.has("delete 2nd"));
}

}  // namespace
}  // namespace quorvale::test
