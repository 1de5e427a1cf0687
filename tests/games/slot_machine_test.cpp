/*
 * Checks the slot machine from the bet to the payout. The first two tests script the server's
 * answers, to pin down the limits of the bet and the timing of the verdict; the last one plays
 * against a server realm until a win and follows the balance round by round.
 */
#include "games/slot_machine.h"

#include <gmock/gmock.h>

#include "games/casino_panel.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;

void sitDown(const Game& game) {
    game.openFeature("Casino");
    game.tap("Take a seat");
}

// The cast is to a reference, so a name that belongs to something other than a text field throws
// instead of returning an empty text.
std::string textOf(const Game& game, std::string_view name) {
    return dynamic_cast<TextField&>(game.find(name)).text();
}

TEST(SlotMachine, KeepsTheBetBetweenNothingAndTheBalance) {
    struct Case {
        std::int64_t balance;
        std::vector<std::string> taps;
        std::string bet, prize;
    };
    // The bet starts at 100 and the prize at twice the bet. A step that would leave the range is
    // refused, not cut to the limit: with 1100, "-1000" leaves 100, "+1000" makes 1100, and x50
    // gives 55000.
    const Case cases[] = {
        {250, {"+100", "+100", "+1000"}, "200", "400"},
        {250, {"+100", "x15"}, "200", "3000"},
        {0, {"-100", "-100"}, "0", "0"},
        {1100, {"-1000", "+1000", "x50"}, "1100", "55000"},
        {1100, {"+1000", "-100", "-1000"}, "0", "0"},
    };
    for (const Case& each : cases) {
        ScriptedGame game({.green_cash = each.balance});
        sitDown(game);
        for (const std::string& button : each.taps) game.tap(button);
        EXPECT_EQ(textOf(game, "bet"), each.bet);
        EXPECT_EQ(textOf(game, "prize"), each.prize);
    }
}

TEST(SlotMachine, WaitsForTheServerAndThenSpins) {
    ScriptedGame game({.green_cash = 100});
    sitDown(game);
    EXPECT_TRUE(game.has("Nobody has won yet."));
    // Taken beforehand so that the second tap can hit the same spot whatever is shown there once
    // the first has been sent.
    const Point spin = game.find("Spin").sceneBounds().centre();
    game.tap("x5");
    game.takeSent(RoomType::kLobby);
    game.tapAt(spin);
    game.tapAt(spin);
    EXPECT_THAT(game.takeSent(RoomType::kLobby), testing::ElementsAre(Message::of("slots", 100, 5)));
    game.receive(RoomType::kLobby, "slotr2");

    // Only the exact text "won" wins; "Won" with a capital counts as a loss.
    for (const auto& [result, verdict] : {std::pair("won", "You won!"), std::pair("Won", "You lost")}) {
        game.tap("Spin");
        game.receive(RoomType::kLobby, "slotr", result);
        game.advance(2200ms);
        EXPECT_FALSE(game.has(verdict));
        game.advance(51ms);
        EXPECT_TRUE(game.has(verdict));
        game.backend.vault.coins += 100;
        game.tap("Play again");
    }
    // Two rounds have raised the balance from 100 to 300. The bet goes from 100 to 200 and 300,
    // and the third tap is refused.
    for (int i = 0; i < 3; ++i) game.tap("+100");
    EXPECT_EQ(textOf(game, "bet"), "300");

    game.tapIn(game.top<CasinoPanel>(), "close");
    game.tap("Stand up");
    // A result may come in after the player has left, and it must not bring the machine back.
    game.receive(RoomType::kLobby, "slotr", "won");
    EXPECT_FALSE(game.has("Risky Reels"));
}

TEST(SlotMachine, PaysAWinAndListsItsWinner) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann", .green_cash = 5000});
    sitDown(ann);
    std::int64_t balance = 5000;
    for (bool won = false; !won;) {
        ann.tap("Spin");
        ann.advance(3s);
        won = ann.has("You won!");
        // A win pays 200 for a bet of 100, so it adds 100 net, while the winners' list shows the
        // full 200.
        balance += won ? 100 : -100;
        ASSERT_EQ(ann.greenCash(), balance);
        EXPECT_THAT(ann.textIn(ann.top<CasinoPanel>()), testing::HasSubstr(std::to_string(balance)));
        ann.tap("Play again");
    }
    EXPECT_THAT(ann.textIn(ann.top<SlotMachine>()), testing::HasSubstr("Ann\n200\n"));
}

}  // namespace
}  // namespace quorvale::test
