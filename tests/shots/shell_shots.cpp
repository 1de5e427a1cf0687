/*
 * Stages the pictures of what surrounds the game: login, room list, main screen, menus, tutorial
 * and the screens that end a session. The tests run against a ScriptedGame, whose backend gives
 * the answers the test has set up, so failures and lost connections can be produced on demand.
 * What the backend is to answer is put in place before the launch, refresh or tap that asks for
 * it. Pictures go through shootAtRest, which lets the screen come to rest first.
 */
#include "shots/shots.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using Start = ScriptedGame::Start;

const NewPlayer kRegular{
    .name = "Mira", .items = {{"tradingpass", 1}}, .coins = 12450, .green_cash = 3200, .premium_cash = 40};

// The pointer leaves before the screen settles, so that whatever its leaving sets off is over by
// the time of the picture.
void shootAtRest(const Driver& player, std::string_view name) {
    player.stage().input.leave();
    player.settle();
    shoot(player, name);
}

TEST(ShellShots, Login) {
    ScriptedGame game(Start::kFirstRun);
    game.launch();
    shootAtRest(game, "login");
    game.tap("Log in");
    game.type("Your name", "Mira");
    shootAtRest(game, "login-prompt");
    // Holding the answer keeps the game at its loading screen for as long as the picture needs.
    // The failure is set up while the request is held, and release lets it through, which brings
    // up the alert.
    game.backend.hold(Ask::kAuthenticate);
    game.tap("Start playing");
    shootAtRest(game, "loading");
    game.backend.fail(Ask::kAuthenticate, "",
                      {"The server doesn't know this login.", platform::Error::Kind::kBadToken});
    game.backend.release(Ask::kAuthenticate);
    shootAtRest(game, "alert");
    game.dismissAlert();
    shootAtRest(game, "login-rejected");
}

TEST(ShellShots, RoomList) {
    ScriptedGame game(Start::kLoggedIn);
    game.backend.vault.items = {{"afro", 1}};
    game.backend.rooms[RoomType::kLobby] = {
        {"quorvale", 27}, {"ebola", 3}, {"dealer", 44}, {"exchange", 12}, {"rareonly", 6}};
    game.backend.rooms[RoomType::kCity] = {{"quorvaleCITY", 8}, {"dealerCITY", 21}};
    game.launch();
    shootAtRest(game, "room-list");
    game.tap("Item rooms");
    shootAtRest(game, "room-list-items");
}

TEST(ShellShots, MainScreenAndMenus) {
    ScriptedGame game(kRegular);
    game.backend.event = {
        .maker_name = "Quorvale", .item = "owl", .second_item = "moneycap", .count = "1", .description = "a red fruit"};
    game.refresh();
    game.advance(5s);
    shootAtRest(game, "main-screen");
    // Both menus are closed again after their picture, so that the next button can be reached.
    for (const auto& [button, name] : {std::pair{"Settings", "settings"}, {"More", "features-menu"}}) {
        game.tap(button);
        shootAtRest(game, name);
        game.tap("close");
    }
    game.tap("Meet");
    shootAtRest(game, "meet-chooser");
    game.tap("Lobby");
    shootAtRest(game, "rules");
    game.tap("Decline");
    // Asked for directly through the dialogs, as Mira has no guild to leave here. The text and
    // type are given by hand.
    game.hub.dialogs.confirm({.text = "Do you want to leave your guild?", .type = "leaveGuild"});
    shootAtRest(game, "confirm");
    game.answerNo();
    game.receive(RoomType::kLobby, msg::kCongratz, "You won <font color='#FFC53D'>500 coins</font>!");
    shootAtRest(game, "celebration");
}

TEST(ShellShots, Tutorial) {
    ScriptedGame game({.name = "Mira", .coins = 500, .tutorial_done = false});
    // Counts the pages from 1. The picture comes before the tap, so tutorial-1 shows the page with
    // "Get started" and tutorial-5 the one with "Finish"; nothing is saved after the last tap.
    int page = 0;
    for (const char* button : {"Get started", "Next", "Next", "Next", "Finish"}) {
        shootAtRest(game, platform::concat("tutorial-", ++page));
        game.tap(button);
    }
}

TEST(ShellShots, SoftKeyboard) {
    ScriptedGame game(Start::kFirstRun);
    game.launch();
    game.tap("Log in");
    game.type("Your name", "Mira");
    // No real keyboard opens in a test, so its signal is sent by hand, with the area it would take
    // up.
    game.stage().input.soft_keyboard_shown.emit({0, 250, 600, 200});
    shootAtRest(game, "soft-keyboard");
}

TEST(ShellShots, FinalScreens) {
    const std::pair<Screen, const char*> screens[] = {{Screen::kBanned, "banned"},
                                                      {Screen::kLoginError, "login-error"},
                                                      {Screen::kAlreadyOpen, "already-open"},
                                                      {Screen::kLostConnection, "lost-connection"}};
    for (const auto& [screen, name] : screens) {
        // A new game for each screen, so that none is shown on top of what the one before it left
        // behind.
        ScriptedGame game;
        game.hub.showScreen(screen);
        game.dismissAlert();
        shootAtRest(game, name);
    }
}

TEST(ShellShots, FinalScreensOfAWorldOnThisMachine) {
    Config config = Config::forServer(kTestServerUrl);
    config.local_world = true;
    ScriptedGame first(Start::kLoggedIn, config);
    first.enterLobby();
    first.backend.dropSocket();
    first.advance({});
    // dismissAlert returns an empty text once there is no alert left, which ends the loop. The
    // alerts would otherwise cover the screen that is to be shown.
    while (!first.dismissAlert().empty()) {
    }
    shootAtRest(first, "server-stopped");

    // The second window shares the clock and the device with the first, which is still alive, but
    // has a backend and a stage of its own. That is how it comes to find the game already open.
    ScriptedBackend untouched(first.clock);
    Stage stage(first.clock, first.device.on(untouched), 2);
    AppRoot second(stage, config);
    second.launch();
    // A ScriptedGame can be driven directly, while this window is a bare AppRoot and needs a
    // Driver over its stage.
    const Driver second_window(stage);
    second_window.advance(5s);
    second_window.tap("OK");
    shootAtRest(second_window, "already-open-server-stopped");
}

TEST(ShellShots, FinalScreensOfAServerThatHangsOrCloses) {
    const std::pair<platform::Socket::Ending, const char*> endings[] = {
        {platform::Socket::Ending::kPeerSilent, "server-not-answering"},
        {platform::Socket::Ending::kClosedByPeer, "connection-closed"}};
    // The same steps as for the stopped server above, but with the way the socket ended passed to
    // dropSocket, since the final screen depends on it.
    for (const auto& [ending, name] : endings) {
        Config config = Config::forServer(kTestServerUrl);
        config.local_world = true;
        ScriptedGame game(Start::kLoggedIn, config);
        game.enterLobby();
        game.backend.dropSocket(ending);
        game.advance({});
        while (!game.dismissAlert().empty()) {
        }
        shootAtRest(game, name);
    }
}

}  // namespace
}  // namespace quorvale::test
