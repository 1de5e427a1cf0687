/*
 * Pictures the lobby with its chat, avatars, pop-ups and level badges. A crowd of bots with varied
 * names, levels and clothes comes from gather(), which yields the same crowd for the same count.
 * The tests then let bots chat and move by room messages while one player's screen is pictured.
 * The pop-ups need no crowd and use a scripted game, and the badges need just a bare scene.
 */
#include "common/levels.h"
#include "common/widgets/layout.h"
#include "common/widgets/level_badge.h"
#include "lobby/chat_panel.h"
#include "server/wardrobe.h"
#include "shots.h"
#include "support/item_samples.h"
#include "support/scene.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using enum RoomType;

constexpr std::array kNames{"Mira", "Noor", "Tobias", "Juniper", "Kenji", "Olive", "Pax", "Rosalind", "Sunny", "Wren"};
// Used side by side with kNames, as both lists have ten entries: the bots named after "Mira" are
// at level 128.
constexpr std::array kLevels{128, 7, 122, 34, 1, 61, 134, 103, 2, 125};

// The first is a moderator.
std::vector<Bot*> gather(World& world, std::size_t count) {
    // The fixed seed keeps the clothes the same from run to run. Draws follow one another, so a
    // change to the slots or the chance below alters the clothes of later bots too.
    platform::RandomSource random(7);
    std::vector<Bot*> bots;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = kNames[i % kNames.size()];
        // Keeps names distinct once the list starts over: bot 10 becomes "Mira10".
        if (i >= kNames.size()) name += std::to_string(i);
        Bot& bot = world.botInLobby({.name = name, .role = i == 0 ? Role::kVip : Role::kNormal});
        world.server.update(bot.id(), [&](PlayerRecord& record) { record.level = kLevels[i % kLevels.size()]; });
        world.server.transact([&] {
            for (const Slot slot : {Slot::kSkin, Slot::kHat, Slot::kEyes, Slot::kHand1, Slot::kShoes, Slot::kWing}) {
                if (random.chance(0.7))
                    world.realm().rule<server::Wardrobe>().put(bot.id(), slot, randomItem(random, slot));
            }
        });
        // The world keeps the bots, so these pointers are good for as long as it lives.
        bots.push_back(&bot);
    }
    return bots;
}

TEST(LobbyShots, SidePanel) {
    World world;
    const std::vector<Bot*> bots = gather(world, 9);
    world.server.update(bots[3]->id(), [](PlayerRecord& record) { record.skin = "gojoskin"; });
    Player& player = world.playerInLobby({.name = "Stick"});
    player.advance(6s);
    player.openSidePanel();
    shoot(player, "side-panel-empty");

    const std::array lines{"Welcome, everyone! The next code event starts in five minutes.",
                           "Does anybody have a spare wizard hat? I can offer a sword and 400 coins, or two chests.",
                           "I do, make me an offer",
                           "gg, that duel was close",
                           ":D",
                           "Who wants to join our guild?"};
    // Line i is spoken by bot i, so there must be no more lines than the nine bots.
    for (std::size_t i = 0; i < lines.size(); ++i) bots[i]->send(kLobby, "chatMsg", "", lines[i], "");
    player.type("chat input", "Hello all!");
    player.hitKey(platform::Key::kEnter);
    player.settle();
    shoot(player, "side-panel");
    player.type("chat input", "Anyone up for a duel?");
    player.hitKey(platform::Key::kEnter);
    // Sent straight after the first line, this one is held back. The Enter after the 4 seconds
    // tries it again without new typing.
    shoot(player, "side-panel-line-held");
    player.advance(4s);
    player.hitKey(platform::Key::kEnter);

    for (int i = 0; i < 12; ++i) world.botInLobby();
    player.doubleTap(player.top<ChatPanel>());
    player.advance(4s);
    shoot(player, "side-panel-large-chat");
}

TEST(LobbyShots, Avatars) {
    // The larger count leaves one place free for the pictured player. The smaller must stay at 4
    // or more, since bots up to index 3 act below.
    for (const auto& [count, name] : {std::pair(5, "lobby-avatars"), std::pair(kLobbyLimit - 1, "lobby-full")}) {
        World world;
        const std::vector<Bot*> bots = gather(world, count);
        // Serves both as the player's belongings and as the list of what to put on, so nothing is
        // worn that isn't owned.
        const std::map<ItemCode, std::int64_t> look{
            {"cap", 1}, {"cool", 1}, {"angelwings", 1}, {"gshoes", 1}, {"bird", 1}};
        Player& player = world.playerInLobby(
            {.name = "Stick", .items = look, .coins = 12450, .green_cash = 3200, .premium_cash = 40},
            {.avatars_shown = true});
        for (const auto& [code, units] : look) player.hub.net.minigame_connection.send("Wear", player.id(), code);
        player.settle();
        player.dismissAlert();
        player.advance(6s);
        bots[1]->send(kMiniGame, "Move", "", "Jump", 120.0, 350.0, 100, 1);
        bots[2]->send(kMiniGame, "Move", "", "Left", 480.0, 350.0);
        bots[3]->send(kLobby, "chatMsg", "", ":*", "");
        // Half a second lets the moves and the kiss get under way before the picture.
        player.advance(500ms);
        shoot(player, name);
    }
}

TEST(LobbyShots, PopUps) {
    ScriptedGame game;
    game.receive(kLobby, "VideoShared", "https://youtu.be/a");
    // The test itself reports the page as loaded. The message before it has to come first, as it
    // brings up the web view.
    game.device.desktop.webView()->loaded();
    shoot(game, "shared-video");
    game.tap("Close video");
    game.receive(kLobby, "OpenTools");
    shoot(game, "staff-tools");
    game.tap("Show banner");
    shoot(game, "banner");
    game.tap("banner");
    game.tap("close");
    game.receive(kLobby, "love1gived");
    game.settle();
    shoot(game, "love");
}

TEST(LobbyShots, LevelBadges) {
    constexpr Grid kSheet{kCanvas.grown(-theme::kMargin), 14, 10};
    Scene scene;
    scene.root().add<Box>(kCanvas, BoxStyle{theme::kPanel});
    // Cells count from 0, so level 1 goes into cell 0. The sheet of 14 by 10 has room up to level
    // 140.
    for (int i = level::kFirst; i <= level::kLast; ++i)
        scene.root().addAt<LevelBadge>(kSheet.cell(i - 1).centre(), 34, i);
    shoot(scene, "level-badges");
}

}  // namespace
}  // namespace quorvale::test
