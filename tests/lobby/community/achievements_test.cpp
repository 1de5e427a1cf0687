/*
 * Checks the path of an achievement from both ends: a scripted game shows the popup and reports to
 * the lobby, while the tests with a server look at the record and the coins it pays. A report
 * alone earns nothing, since the server checks the claim itself.
 */
#include <gmock/gmock.h>

#include "common/levels.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Achievements, ThePopupReportsAndStaysFourSecondsAfterTheLastOne) {
    ScriptedGame game;
    game.backend.player.achievements = {"heydev"};
    game.refresh();
    // The player already has heydev, so it is not reported again, and ultra_o sends nothing
    // either. The last one is donator_o in the game but donator in the message.
    for (const char* id : {"heydev", "ultra_o", "pet_o"}) game.hub.openers.achievement(id);
    game.advance(2s);
    game.hub.openers.achievement("donator_o");
    // That is 5.9s after the first popup but 3.9s after the last, so each new one must restart the
    // four seconds.
    game.advance(3900ms);
    EXPECT_THAT(game.takeSent(RoomType::kLobby),
                ElementsAre(Message::of("achievement_data", "pet_o"), Message::of("achievement_data", "donator")));
    EXPECT_GT(game.find("Donator").sceneBounds().y, 0);
    game.settle();
    EXPECT_FALSE(game.has("Donator"));
}

TEST(Achievements, OpeningTheWindowEarnsNothingThatIsNotTrue) {
    World world;
    Player& ann = world.playerInLobby({.items = {{"cap", 1}}});
    ann.tap("Achievements");
    ann.settle();
    EXPECT_THAT(ann.record().achievements, IsEmpty());
    EXPECT_EQ(ann.coins(), 0);
    EXPECT_FALSE(ann.has("100%"));
}

TEST(Achievements, WhatTheServerSeesIsPaidOnce) {
    World world;
    Player& ann = world.playerInLobby({.items = {{"owl", 1}}}, {.avatars_shown = true});
    const PlayerId other = world.botInLobby().id();
    // Set on the server, so Ann's game has to notice the developer in her lobby by itself.
    world.server.update(other, [](PlayerRecord& record) { record.level = level::kDeveloper; });
    ann.settle();
    ann.tap("boost");
    ann.settle();
    EXPECT_THAT(ann.record().achievements, UnorderedElementsAre("pet_o", "heydev", "powerbooster"));
    // Opening the window must not pay a second time for the three achievements.
    ann.tap("Achievements");
    ann.settle();
    EXPECT_EQ(ann.coins(), 200 + 1000 + 100);
    EXPECT_TRUE(ann.has("3 of 11 earned") && ann.has("100%"));
}

TEST(Achievements, ADonatorHasGivenToAHundredPlayers) {
    World world;
    Bot& giver = world.botInLobby({.coins = 100});
    for (int gifts = 0; gifts < 100; ++gifts) {
        // Checked before each gift, so the 99 claims before the last are all turned down. The
        // hundredth gift, one coin to yet another new player, makes the claim true.
        ASSERT_THAT(giver.record().achievements, IsEmpty());
        giver.send(RoomType::kLobby, "GiveTo", "Coins", world.server.addPlayer().id, 1);
        giver.send(RoomType::kLobby, "achievement_data", "donator");
    }
    EXPECT_THAT(giver.record().achievements, ElementsAre("donator_o"));
}

}  // namespace
}  // namespace quorvale::test
