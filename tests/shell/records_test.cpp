/*
 * Changes the records on a scripted backend, triggers a reload and checks what the game shows or
 * does with the new values. A reload is started by the refresh message, by the button, or by the
 * game's own refresh(). The backend has to be changed first, because the game goes on using the
 * values it loaded until then.
 */
#include <gmock/gmock.h>

#include "platform/json.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;

// Returns the lines for coins, green cash and premium cash in that order, or an empty string while
// a reload hides them.
std::string balances(const ScriptedGame& game) {
    if (!game.has("coins")) return "";
    return game.textIn(*game.find("coins").parent());
}

// Green cash goes from 7 to 8 through the vault, premium cash from 0 to 3 through the player
// record. Either room may ask for the reload, but both id checks go to the lobby.
TEST(Records, ARefreshReloadsTheBalancesAndChecksTheIdTwice) {
    for (const RoomType room : {RoomType::kLobby, RoomType::kMarketplace}) {
        ScriptedGame game({.coins = 1250, .green_cash = 7});
        EXPECT_EQ(balances(game), "1250\n7\n0\n");
        EXPECT_FALSE(game.has("pass badge"));

        game.backend.player.premium_cash = 3;
        game.backend.vault = {{{"tradingpass", 1}}, 8};
        // Holding the record keeps the reload open long enough to see that the balances are hidden
        // meanwhile.
        game.backend.hold(Ask::kLoad, "NaN/100001");
        game.receive(room, msg::kRefresh);
        EXPECT_EQ(balances(game), "");
        game.backend.release(Ask::kLoad, "NaN/100001");

        const Message check = Message::of("CheckMAID", "100001");
        EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(check, check));
        EXPECT_EQ(balances(game), "1250\n8\n3\n");
        EXPECT_TRUE(game.has("pass badge"));
    }
}

// The 99 coins must not appear, whether the reload fails at its authentication or at its first
// load.
TEST(Records, AFailedRefreshShowsTheOldBalancesAgain) {
    for (const Ask failing : {Ask::kAuthenticate, Ask::kLoad}) {
        ScriptedGame game({.coins = 40});
        game.backend.player.coins = 99;
        game.backend.fail(failing);
        game.tap("refresh stats");
        EXPECT_EQ(balances(game), "40\n0\n0\n");
    }
}

// The record stored under this player's id carries another key. Its coins appear in the alert but
// are not taken over, so the game's own record stays at 0.
TEST(Records, AnotherPlayersRecordEndsTheGame) {
    ScriptedGame game;
    game.backend.setRecord("NaN", "100001", {{"key", "100002"}, {"Coins", 5}});
    game.refresh();
    EXPECT_EQ(game.dismissAlert(), "5");
    EXPECT_EQ(game.hub.screen(), Screen::kLostConnection);
    EXPECT_EQ(game.hub.records.player_record.coins, 0);
}

// The unlimited flag hides the count of used tries. Without it, 3 used tries leave 2, so the count
// runs down from 5.
TEST(Records, TheTriesTextFollowsBothRecords) {
    ScriptedGame game;
    game.backend.player.used_tries = 3;
    game.refresh();
    EXPECT_EQ(game.hub.records.triesText(), "Infinite Tries");
    game.backend.all.unlimited_tries = false;
    game.refresh();
    EXPECT_EQ(game.hub.records.triesText(), "2 Tries Left.");
}

// Normal and eventer players lose the lobby and mini-game rooms but keep the marketplace, and no
// alert tells them why.
TEST(Records, AStaffSkinWithoutTheRoleClosesTwoRoomsInSilence) {
    for (const Role role : {Role::kNormal, Role::kEventer, Role::kVip}) {
        ScriptedGame game({.role = role});
        game.backend.player.skin = "vip";
        game.refresh();
        EXPECT_EQ(game.backend.isJoined(RoomType::kLobby), role == Role::kVip);
        EXPECT_EQ(game.backend.isJoined(RoomType::kMiniGame), role == Role::kVip);
        EXPECT_TRUE(game.backend.isJoined(RoomType::kMarketplace));
        EXPECT_EQ(game.dismissAlert(), "");
    }
}

// The second refresh finds kitten and ssb again, yet no achievement is shown twice.
TEST(Records, OwningEarnsEachAchievementOncePerRun) {
    ScriptedGame game;
    std::vector<std::string> shown;
    game.hub.openers.achievement = [&](const std::string& id) { shown.push_back(id); };
    game.backend.vault.items = {{"kitten", 1}, {"ssb", 1}};
    game.refresh();
    game.backend.vault.items.emplace("emblem", 1);
    game.refresh();
    EXPECT_THAT(shown, ElementsAre("pet_o", "unique", "blacklist_o", "premium_o"));
}

// Both values change on the backend, but this message takes over the item values alone: the offset
// stays 0 instead of 9.
TEST(Records, NewItemValuesLeaveTheRoomOffsetsAlone) {
    ScriptedGame game;
    game.backend.config.items_value["cap"] = "12";
    game.backend.config.online_users["dealer"] = 9;
    game.receive(RoomType::kLobby, msg::kItemValuesChanged);
    EXPECT_EQ(game.hub.records.config_record.items_value["cap"], "12");
    EXPECT_EQ(game.hub.records.config_record.online_users["dealer"], 0);
}

}  // namespace
}  // namespace quorvale::test
