/*
 * Stages the pictures of the shops, the storage, unique items, coloured names, boxes and gifts.
 * Each test builds its own World and lets Mira in with the same starting goods, so nothing carries
 * over from one test to the next. Most windows are reached by taps; offers that come from the
 * server are sent to her through the lobby. Windows are closed between pictures so that they don't
 * pile up.
 */
#include "common/messages/shops.h"
#include "shots/shots.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

const NewPlayer kMira{.name = "Mira",
                      .items = {{"galaxyeyes", 1}, {"claws", 420}, {"mikuskin", 1}, {"zset", 1}, {"legacymix", 1}},
                      .coins = 12450,
                      .green_cash = 9200,
                      .premium_cash = 60};

TEST(Shots, Shops) {
    World world;
    Player& mira = world.playerInLobby(kMira);
    mira.tap("Shop");
    shoot(mira, "shop-chooser");
    mira.tap("close");
    mira.openShop("Coin shop");
    shoot(mira, "coin-shop");
    mira.tap("close");
    mira.settle();
    mira.openShop("Limited offer");
    shoot(mira, "limited-offer");
    mira.tap("close");
    // Changes the record that Mira's own game holds, not the server's. The window has to be opened
    // again to show it.
    mira.hub.records.event_record->limited_offer_left = 0;
    mira.openShop("Limited offer");
    shoot(mira, "limited-offer-sold-out");
    mira.tap("close");

    // A bot exchanges an item first, so that the shop has something to list.
    world.botInLobby({.green_cash = 6000}).send(RoomType::kLobby, msg::kExchange, "devilfruit");
    mira.openShop("Trade cash");
    shoot(mira, "trade-cash-shop");
    mira.drag({497, 100}, {497, 420});
    shoot(mira, "trade-cash-shop-end");
}

TEST(Shots, StorageAndUniques) {
    World world;
    // Noor and Tobias both own the ssb and Noor alone the keffiyeh, so the list has an item with
    // two owners and one with a single owner.
    world.server.addPlayer({.name = "Noor", .items = {{"ssb", 1}, {"keffiyeh", 1}}});
    world.server.addPlayer({.name = "Tobias", .items = {{"ssb", 1}}});
    Player& mira = world.playerInLobby(kMira);
    mira.openFeature("Uniques");
    shoot(mira, "unique-owners");
    mira.tap("close");
    mira.openFeature("Storage");
    shoot(mira, "storage");
    mira.tap("Put in");
    mira.settle();
    shoot(mira, "storage-pick");
    mira.tap("claws");
    shoot(mira, "storage-amount");
    mira.tap("Add");
    mira.settle();
    // Putting in has to be confirmed before there are claws to take out. Taking out stops at the
    // same point, before any answer, so its picture shows the question.
    mira.answerYes();
    mira.dismissAlert();
    mira.tap("Take out");
    mira.tap("claws");
    mira.tap("Add");
    mira.settle();
    shoot(mira, "storage-take-out");
}

TEST(Shots, ColouredName) {
    World world;
    Player& mira = world.playerInLobby(kMira);
    mira.openFeature("Name colours");
    mira.type("Your new name", "Mirabel");
    mira.tap("Set");
    // Seven colours for the seven letters of Mirabel, with a Save after each. The picture is taken
    // when "(B)" is on screen; B is the fifth letter, which goes with #00D0FF.
    for (const char* colour : {"#FF7A00", "#FFC400", "#8CFF00", "#00FFB2", "#00D0FF", "#D400FF", "#FF2E9A"}) {
        mira.tap(colour);
        if (mira.sees("(B)")) shoot(mira, "name-colours");
        mira.tap("Save");
    }
    mira.tap("Submit");
    mira.settle();
    mira.answerYes();
    shoot(mira, "name-colours-done");
}

TEST(Shots, Boxes) {
    World world;
    Player& mira = world.playerInLobby(kMira);
    const auto offer = [&](std::string_view kind) {
        world.realm().lobby.sendTo(mira.id(), platform::Message::of(msg::kBoxOffered, kind));
        mira.settle();
    };
    offer("mixing");
    shoot(mira, "box-mixing");
    mira.tap("No");
    // Mira starts with a zset but no legendarychest, so she is given one before it is offered.
    world.give(mira, ItemCode("legendarychest"));
    // A std::string, because "box-" + kind wouldn't compile with two plain character pointers.
    for (const std::string kind : {"legendarychest", "zset"}) {
        offer(kind);
        shoot(mira, "box-" + kind);
        mira.tap("Unpack");
        mira.advance(1600ms);
        shoot(mira, "box-" + kind + "-open");
        mira.tap("Great!");
        mira.advance(6s);
    }
}

TEST(Shots, Gifts) {
    World world;
    Player& mira = world.playerInLobby(kMira);
    for (const auto& [type, name] :
         {std::pair(msg::kGiftOffered, "daily-gift"), {msg::kScratchCardOffered, "scratch-card"}}) {
        world.realm().lobby.sendTo(mira.id(), platform::Message::of(type));
        mira.settle();
        shoot(mira, name);
        // Removed directly instead of by a button, so the first gift isn't accepted and doesn't
        // cover the second.
        mira.hub.windows.find<Window>()->remove();
    }
    mira.tap("Gift code");
    mira.type("Code to check", "quorvale");
    mira.tap("Check");
    shoot(mira, "gift-codes");
    mira.type("Code to redeem", "quorvale");
    mira.tap("OK");
    mira.advance(7s);
    shoot(mira, "gift-code-redeemed");
}

}  // namespace
}  // namespace quorvale::test
