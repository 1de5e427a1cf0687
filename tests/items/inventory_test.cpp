/*
 * Covers the inventory window and the rules for wearing items. The window is tested first with
 * scripted answers, then against the server's Wardrobe; the last two tests go without a window and
 * send a Bot's messages straight to the server. In each case the client asks, and the worn items
 * change only when the server replies with the outfit.
 */
#include "items/inventory.h"

#include <gmock/gmock.h>

#include "common/messages/items.h"
#include "items/inventory_row.h"
#include "server/wardrobe.h"
#include "support/item_samples.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;

TEST(Inventory, AsksOnceAndKeepsItsPageThroughAnUpdate) {
    auto items = sampleItems(11, 2);
    // Read before the chest is added, so this is the last of the sample items and lands on the
    // second page.
    const ItemCode last = items.rbegin()->first;
    items["randomchest"] = 1;
    ScriptedGame game({.items = items});
    game.tap("Items");
    game.tap("Items");
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("GetInv")));

    game.receive(RoomType::kLobby, "GotInv", "", "", "", "", "", "", "", "");
    // Eleven items twice and one chest make 23. The chest gets no row, which leaves eleven rows:
    // ten on the first page and one on the second.
    EXPECT_TRUE(game.sees("Item count: 23"));
    EXPECT_TRUE(game.sees("White"));
    EXPECT_EQ(game.all<InventoryRow>().size(), 10u);
    game.tap("2");
    game.tap("Wear");
    EXPECT_THAT(game.takeSent(RoomType::kMiniGame), ElementsAre(Message::of("Wear", "100001", last)));
    // The button is gone while the answer is outstanding, so the request cannot be sent twice.
    EXPECT_FALSE(game.has("Wear"));

    game.receive(RoomType::kMiniGame, "UpdInv", "", last, "", "", "", "", "", "");
    // One row means that the update kept the second page instead of going back to the first.
    EXPECT_EQ(game.all<InventoryRow>().size(), 1u);
    EXPECT_TRUE(game.has("Unwear"));
    game.tap("close");
    game.tap("Items");
    EXPECT_EQ(game.takeSent(RoomType::kLobby).size(), 1u);
}

TEST(Inventory, WearsAndUnwearsAgainstTheServer) {
    World world;
    Player& player = world.playerInLobby({.items = {{"bird", 1}, {"cap", 1}, {"wizard", 1}}});
    const auto& wardrobe = world.realm().rule<server::Wardrobe>();
    player.tap("Items");

    player.tapIn(player.find("cap"), "Wear");
    // Both are hats, so the wizard takes the place of the cap without an "Unwear" in between.
    player.tapIn(player.find("wizard"), "Wear");
    player.tapIn(player.find("bird"), "Wear");
    EXPECT_THAT(player.dismissAlert(), testing::HasSubstr("is in use"));
    EXPECT_EQ(player.top<StickFigure>().outfit(), Outfit{.hat = "wizard"});
    EXPECT_EQ(wardrobe.worn(player.id(), Slot::kPet), "bird");

    player.tapIn(player.find("wizard"), "Unwear");
    // The pet is not part of the outfit, and its button still reads "Wear" while it is worn.
    // Tapping it again takes the pet off.
    player.tapIn(player.find("bird"), "Wear");
    EXPECT_EQ(wardrobe.outfit(player.id()), Outfit{});
    EXPECT_EQ(wardrobe.worn(player.id(), Slot::kPet), "");
}

TEST(Wearing, AnItemComesOffInTheCommitThatTakesItAway) {
    TestServer server;
    server::Realm& realm = server.realm();
    Bot ann(server, {.items = {{"cap", 1}}});
    ann.enterLobby();
    ann.send(RoomType::kMiniGame, msg::kWear, ann.id(), "cap");
    const auto hat = [&] { return realm.rule<server::Wardrobe>().worn(ann.id(), Slot::kHat); };
    ItemCode committed_hat = hat();
    ASSERT_EQ(committed_hat, "cap");

    server.transact([&] {
        // The hook runs at the commit and already finds the slot empty, so the cap comes off
        // within the same transaction and not in a later step.
        realm.store.afterCommit([&] { committed_hat = hat(); });
        realm.ledger.move(server::Account::of(ann.id()), server::Account::storageOf(ann.id()), ItemCode("cap"), 1);
    });
    EXPECT_EQ(committed_hat, "");
}

TEST(Wearing, RefusesWithTheUnchangedOutfit) {
    TestServer server;
    Bot other(server, {.items = {{"cap", 1}}});
    Bot helper(server, {.role = Role::kHelper, .items = {{"vip", 1}, {"helperskin", 1}, {"randomchest", 1}}});
    helper.enterLobby();
    helper.send(RoomType::kMiniGame, msg::kWear, helper.id(), "helperskin");

    for (const char* code : {"cap", "vip", "randomchest", "no such item", ""}) {
        helper.received.clear();
        // The message names the other player, who does own a cap, yet the reply holds the helper's
        // outfit: the server goes by the sender and not by the id sent along.
        helper.send(RoomType::kMiniGame, msg::kWear, other.id(), code);
        EXPECT_EQ(helper.received.last(msg::kOutfitChanged),
                  Message::of("UpdInv", "helperskin", "", "", "", "", "", "", ""))
            << code;
        EXPECT_TRUE(helper.received.has(msg::kAlert)) << code;
    }
}

}  // namespace
}  // namespace quorvale::test
