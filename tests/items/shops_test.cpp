/*
 * Buys, stores and converts items through the shop windows, checking what the player sees as well
 * as what the server charges and keeps. Most tests run a World, where a purchase goes from the
 * window to the realm and comes back as an alert, an item and a new balance. ScriptedGame is used
 * where the exact messages or a delayed answer matter, and a Bot where no window is needed. Stock
 * is shared by all players, so several tests depend on who buys first.
 */
#include <gmock/gmock.h>

#include "common/messages/shops.h"
#include "items/gifts/received_item_notice.h"
#include "items/shops/coin_shop_window.h"
#include "items/shops/coloured_name_shop.h"
#include "items/shops/limited_offer_window.h"
#include "items/shops/storage_window.h"
#include "platform/json.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CoinShop, ARowLearnsWhetherItsPurchaseWentThrough) {
    World world;
    Player& ann = world.playerInLobby({.coins = 400});
    ann.openShop("Coin shop");
    ann.tapBeside("Sucking Mouth", "Buy");
    EXPECT_EQ(ann.count("suckingmouth"), 1);
    EXPECT_EQ(ann.coins(), 100);
    EXPECT_THAT(ann.textIn(ann.top<ReceivedItemNotice>()), HasSubstr("Sucking"));
    // The row changes exactly 1500 ms after the purchase, though the item has already arrived.
    ann.advance(1499ms);
    EXPECT_FALSE(ann.has("Owned"));
    ann.advance(1ms);
    EXPECT_TRUE(ann.has("Owned"));

    ann.tapBeside("Galaxy eyes", "Buy");
    EXPECT_EQ(ann.dismissAlert(), "Not enough coins!");
    ann.advance(3s);
    // A refusal must give the row its button back, or the item could not be tried again.
    EXPECT_THAT(ann.textIn(*ann.find("Galaxy eyes").parent()), HasSubstr("Buy"));
    // findIn throws when the text is missing, so this checks that the window still shows the 100
    // coins left.
    EXPECT_NO_THROW(ann.findIn(ann.top<CoinShopWindow>(), "100"));
}

TEST(CoinShop, TriesAndTheBadgeGoToTheLobbyAndItemsToTheMiniGameRoom) {
    ScriptedGame game;
    game.openShop("Coin shop");
    game.tap("+3");
    game.tapBeside("Galaxy eyes", "Buy");
    // Scrolls the list down to the badge.
    game.drag({455, 120}, {455, 220});
    game.settle();
    game.tapBeside("Boxhead Badge", "Buy");
    EXPECT_THAT(game.takeSent(RoomType::kLobby),
                ElementsAre(Message::of("TryToBuy", "Tries", 3), Message::of("TryToBuy", "Badge", "boxhead")));
    EXPECT_THAT(game.takeSent(RoomType::kMiniGame), ElementsAre(Message::of("Buy", "100001", "galaxyeyes")));
}

TEST(CoinShop, TheServerChargesThePricesShown) {
    TestServer server;
    server.transact([&] { server.realm().store.put("NaN", "all", PlayersAllRecord{false}.toJson()); });
    Bot ann(server, {.coins = 100'000});
    ann.enterLobby();
    // Measures a price as the drop in the stored coins, so a refused purchase costs 0 and would
    // fail against its listed price.
    const auto cost = [&](RoomType room, const auto&... message) {
        const std::int64_t before = ann.record().coins;
        ann.send(room, message...);
        return before - ann.record().coins;
    };
    for (const CoinShopItem& item : kCoinShopItems) {
        EXPECT_EQ(item.is_badge ? cost(RoomType::kLobby, msg::kBuyExtra, msg::kBadge, item.code)
                                : cost(RoomType::kMiniGame, msg::kBuy, ann.id(), item.code),
                  item.price)
            << item.code;
    }
    for (int tries = 1; tries <= 4; ++tries) {
        // The prices are listed from one try upwards, so three tries are found at index 2.
        EXPECT_EQ(cost(RoomType::kLobby, msg::kBuyExtra, msg::kTries, tries), kTriesPrices[tries - 1]);
    }
    EXPECT_EQ(cost(RoomType::kLobby, msg::kBuyExtra, msg::kTries, -5), 0);
    // Bought tries are taken off the used ones: 1 + 2 + 3 + 4 gives -10. The request for -5 cost
    // nothing and left no trace here either.
    EXPECT_EQ(ann.record().used_tries, -10);
}

TEST(LimitedOffer, CountsDownToSoldOut) {
    World world;
    Player& ann = world.playerInLobby({.coins = LimitedOfferWindow::kPrice});
    ann.openShop("Limited offer");
    EXPECT_TRUE(ann.sees("50\nRemaining"));
    // Of the 50 pieces, 49 go to buyers with names of their own, which leaves the last one for
    // Ann.
    for (int sold = 0; sold < 49; ++sold) {
        Bot buyer(world.server, {.name = "Buyer " + std::to_string(sold), .coins = 5000});
        buyer.enterLobby("dealer");
        buyer.send(RoomType::kMiniGame, msg::kBuy, buyer.id(), "bird");
        buyer.dropConnection();
    }
    ann.tap("Buy");
    EXPECT_EQ(ann.count("bird"), 1);
    EXPECT_EQ(ann.coins(), 200);  // The achievement for a first pet.
    ann.openShop("Limited offer");
    EXPECT_TRUE(ann.has("Sold out"));
    EXPECT_FALSE(ann.has("Buy"));

    // The stock has to outlive a restart. The late buyer has as many coins as the earlier ones, so
    // only the sold-out offer can stop the purchase.
    world.restart();
    Bot& late = world.botInLobby({.coins = 5000});
    late.send(RoomType::kMiniGame, msg::kBuy, late.id(), "bird");
    EXPECT_EQ(late.count("bird"), 0);
}

TEST(TradeCashShop, TheLastPieceGoesToOneOfTwoPlayersWhoIsThenListedAsItsOwner) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann", .green_cash = 6000});
    Player& bea = world.playerInLobby({.name = "Bea", .green_cash = 6000});
    for (Player* player : {&ann, &bea}) {
        player->openShop("Trade cash");
        player->drag({497, 100}, {497, 420});
        // Both windows show the last piece before either player buys, so Bea's tap relies on a
        // count that Ann's purchase has made stale.
        EXPECT_TRUE(player->has("Left: 1"));
    }
    ann.tapBeside("Dragon Fruit", "Buy");
    bea.tapBeside("Dragon Fruit", "Buy");
    EXPECT_EQ(ann.dismissAlert(), "You bought Dragon Fruit for 6000 green cash.");
    EXPECT_EQ(bea.dismissAlert(), "Sorry, that item is out of stock.");
    EXPECT_EQ(ann.count("devilfruit"), 1);
    EXPECT_EQ(ann.greenCash(), 0);
    // The refused buyer keeps the full 6000.
    EXPECT_EQ(bea.greenCash(), 6000);
    EXPECT_TRUE(bea.has("Out of Stock"));

    bea.tap("close");
    // Given directly, so the list of owners has a second entry that did not come from the shop.
    world.server.give(bea.id(), ItemCode("light_emerald_kirito_blade"));
    bea.openFeature("Uniques");
    EXPECT_THAT(bea.textIn(bea.top<Window>()), HasSubstr("Dragon Fruit\nValue: 230000\nAnn"));
    EXPECT_THAT(bea.textIn(bea.top<Window>()), HasSubstr("Emerald Blade\nValue: 240000\nBea"));
    EXPECT_TRUE(bea.has("Animated Sw..."));
}

TEST(ColouredNameShop, ANameIsColouredLetterByLetterAndBought) {
    World world;
    Player& ann = world.playerInLobby({.premium_cash = ColouredNameShop::kPrice});
    ann.openFeature("Name colours");
    ann.type("Your new name", "abc");
    ann.tap("Set");
    EXPECT_TRUE(ann.has("The name should have more than 3 letters!"));
    // The name that is bought has neither the digit nor the second space: "ab1  c" ends up as "ab
    // c".
    ann.type("Your new name", "ab1  c");
    ann.tap("Set");

    ann.type("#RRGGBB", "'ff0000");
    ann.tap("Save");
    // A bad colour does not move on to the next letter, so the next entry still colours the a.
    EXPECT_TRUE(ann.has("'FF0000 is invalid"));
    ann.type("#RRGGBB", "#ff0000");
    ann.tap("Save");
    ann.tap("#00FF00");
    ann.tap("Save");
    // After a and b the window asks for C, so the space is passed over and gets no colour.
    EXPECT_TRUE(ann.has("Choose color for the letter (C) and then click save to move onto the next letter."));
    // Nothing new is chosen for the c, which therefore takes the green of the b.
    ann.tap("Save");
    ann.tap("Submit");
    EXPECT_EQ(ann.answerYes(), "Are you sure you want to buy this font?");

    EXPECT_EQ(ann.record().name,
              "<font color='#FF0000'>a</font><font color='#00FF00'>b</font> <font color='#00FF00'>c</font>");
    EXPECT_EQ(ann.record().premium_cash, 0);
    ann.tap("Back");
    ann.tap("Submit");
    ann.answerYes();
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("Not enough"));
    // After a refusal the waiting sign has to go away, or the shop would look busy for good.
    EXPECT_FALSE(ann.top<ColouredNameShop>().waiting().visible());
}

TEST(Storage, ItemsGoInAndComeOutAndClawsAreConverted) {
    World world;
    Player& ann = world.playerInLobby({.items = {{"claws", 1500}}});
    ann.openFeature("Storage");
    ann.tap("Take out");
    EXPECT_FALSE(ann.has("Take out"));

    ann.tap("Put in");
    ann.tap("claws");
    EXPECT_TRUE(ann.has("add claws"));
    // The field offers 999 although 1500 are owned.
    EXPECT_EQ(ann.top<platform::InputField>().text(), "999");
    ann.type("Amount", "99");
    ann.tap("Add");
    EXPECT_EQ(ann.dismissAlert(), "You need to add more than 100 items at a time!");
    ann.type("Amount", "0150");
    ann.tap("Add");
    // The question repeats the amount as typed, with its leading zero, but 150 are moved: 1500 -
    // 150 = 1350.
    EXPECT_EQ(ann.answerYes(), "Are you sure you want to transfer the item: claws x 0150 to your storage?");
    ann.dismissAlert();
    EXPECT_EQ(ann.count("claws"), 1350);

    ann.tapBeside("+ 3 P GreenCash", "Convert");
    ann.answerYes();
    ann.dismissAlert();
    // One conversion takes 300 claws, from 1350 to 1050. It pays 3 premium cash and puts 100
    // tier2claws into the storage, which are taken out below.
    EXPECT_EQ(ann.count("claws"), 1050);
    EXPECT_EQ(ann.record().premium_cash, 3);

    ann.tap("Take out");
    ann.tap("tier2claws");
    ann.tap("Add");
    ann.answerYes();
    EXPECT_EQ(ann.count("tier2claws"), 100);
    // Another player cannot load Ann's vault.
    EXPECT_FALSE(world.botInLobby().load("Vault", ann.id()));
}

TEST(Storage, StaysOpenUntilTheServerHasAnswered) {
    ScriptedGame game({.items = {{"claws", 5}}});
    game.openFeature("Storage");
    game.tap("Put in");
    game.tap("claws");
    // Far too large for a 64-bit integer, the amount is still sent exactly as typed; the client
    // neither converts it nor compares it with the 5 owned.
    game.type("Amount", "99999999999999999999999");
    game.tap("Add");
    game.answerYes();
    EXPECT_THAT(game.takeSent(RoomType::kLobby),
                ElementsAre(Message::of("TI", "yes", "claws;99999999999999999999999")));
    // Closing is ignored while the transfer is unanswered. Even an empty "ti" counts as the
    // answer, and after it the window closes.
    game.tap("close");
    ASSERT_TRUE(game.hub.windows.find<StorageWindow>());
    game.receive(RoomType::kLobby, "ti", "");
    game.tap("close");
    EXPECT_FALSE(game.hub.windows.find<Window>());
}

}  // namespace
}  // namespace quorvale::test
