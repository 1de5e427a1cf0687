/*
 * Plays a player's way through login, lobbies and lost connections against a World that has its
 * own server and realm. Checks therefore read both sides: what the player's screen shows, and
 * which lobbies and members the realm holds. Time and replies move when the world or a player is
 * advanced or settled, so steps that wait for the server settle before they look.
 */
#include <gmock/gmock.h>

#include "support/world.h"

namespace quorvale::test {
namespace {

// Whatever the server greets a player with is another feature's business.
void skipGreetings(const Player& player) {
    while (Window* window = player.hub.windows.find<Window>()) window->remove();
}

// Greetings are cleared before the tap and again after the join, so that none is left over the
// buttons the caller taps next.
void join(const Player& player, std::string_view lobby) {
    player.settle();
    skipGreetings(player);
    player.tapIn(player.find(lobby), "Join");
    player.settle();
    skipGreetings(player);
}

TEST(ShellJourney, LeadsFromTheFirstLoginToALobbyOutAndInAgainAndBackTheNextDay) {
    World world;
    Player& mira = world.device();
    mira.launch();
    mira.tap("Log in");
    mira.type("Your name", "Mira");
    mira.hitKey(platform::Key::kEnter);
    join(mira, "quorvale");

    EXPECT_TRUE(mira.sees("Mira, Its your first time playing quorvale"));
    for (const char* button : {"Get started", "Next", "Next", "Next", "Finish"}) mira.tap(button);
    skipGreetings(mira);
    EXPECT_TRUE(mira.record().tutorial_done);
    EXPECT_TRUE(mira.has("Your ID: " + mira.id()));
    EXPECT_EQ(mira.textIn(mira.find("coins")), platform::concat(mira.coins(), '\n'));

    // The bot gives the list a second lobby. Once Mira leaves, quorvale is empty and gone from the
    // realm, while dealer shows the bot as 1/45 and has two members after she joins.
    world.botInLobby({}, "dealer");
    mira.tap("Leave");
    mira.settle();
    EXPECT_EQ(world.realm().lobby.find("quorvale"), nullptr);
    EXPECT_THAT(mira.textIn(mira.find("dealer")), testing::HasSubstr("MR: 0/45 MP: 1/45"));
    join(mira, "dealer");
    EXPECT_EQ(world.realm().lobby.find("dealer")->members().size(), 2);

    mira.dropConnection();
    world.advance(24h);
    Player& next_day = world.device();
    // The copied store is all that the new device takes over from the old one. It carries the
    // login, hence the same id and no second tutorial.
    next_day.device.store = mira.device.store;
    next_day.launch();
    join(next_day, "quorvale");
    EXPECT_EQ(next_day.id(), mira.id());
    EXPECT_FALSE(next_day.has("Get started"));
    EXPECT_TRUE(next_day.hub.net.lobby_connection.connected());
}

// Both alerts come in this order, and the empty third answer shows that no other one follows.
TEST(ShellJourney, ALostConnectionEndsOnItsScreen) {
    World world;
    Player& player = world.playerInLobby();
    world.restart();

    EXPECT_EQ(player.dismissAlert(), "Disconnected!");
    EXPECT_EQ(player.dismissAlert(), "Lost Connection!");
    EXPECT_EQ(player.dismissAlert(), "");
    EXPECT_TRUE(player.has("Connection lost"));
    EXPECT_FALSE(player.has("Leave"));
}

TEST(ShellJourney, AnUnreachableServerCanBeTriedAgain) {
    World world;
    Player& player = world.device(world.server.addPlayer());
    player.network.reachable = false;
    player.launch();
    EXPECT_THAT(player.dismissAlert(), testing::StartsWith("Your profile could not be loaded. "));
    EXPECT_FALSE(player.has("New login"));

    player.network.reachable = true;
    player.tap("Try again");
    join(player, "quorvale");
    EXPECT_TRUE(player.hub.net.lobby_connection.connected());
}

// The stored login is one the server doesn't know. Neither closing the login window nor failing
// with a name already taken may overwrite it, so the old token is still in the file at the end.
TEST(ShellJourney, ARejectedTokenIsKeptWhileANewLoginIsOffered) {
    World world;
    world.server.addPlayer({.name = "Taken"});
    Player& player = world.device(server::Login{"100999", "forgotten"});
    player.launch();
    EXPECT_NE(player.dismissAlert(), "");

    player.tap("New login");
    player.tap("close");
    EXPECT_EQ(player.dismissAlert(), "");
    player.tap("New login");
    player.type("Your name", "Taken");
    player.tap("Start playing");
    EXPECT_THAT(player.dismissAlert(), testing::StartsWith("login error: "));
    EXPECT_THAT(player.device.store.files["logins"], testing::HasSubstr("forgotten"));
}

}  // namespace
}  // namespace quorvale::test
