/*
 * Stages the pictures of trading between two players and of the trade log. Both tests build a
 * World with a server, give the players their goods, and then drive the screens by taps or write
 * straight to the server where no screen is needed. The trade is one long sequence shown in turn
 * from the buyer's and the seller's side, so a step that is moved or dropped changes the pictures
 * after it.
 */
#include "server/trade_log.h"
#include "server/wardrobe.h"
#include "shots.h"
#include "support/offer_steps.h"
#include "support/world.h"
#include "trade/trading_overlay.h"

namespace quorvale::test {
namespace {

// Puts the items on through the server's Wardrobe, in a single transaction, without going through
// a player's screen.
void dress(World& world, const PlayerId& player, std::initializer_list<std::pair<Slot, ItemCode>> worn) {
    world.server.transact([&] {
        for (const auto& [slot, item] : worn) world.realm().rule<server::Wardrobe>().put(player, slot, item);
    });
}

// Gives the market eleven more offers, made by bots. Items and backgrounds both repeat after
// seven, so an item comes back with the same background: darkwings with skydeal at 1 and 8,
// goldrockets with sunnydeal at 3 and 10.
void fillMarket(World& world) {
    constexpr std::array kNames{"Tobias", "Juniper", "Kenji", "Olive", "Pax", "Rosalind",
                                "Sunny",  "Wren",    "Ida",   "Leo",   "Bea"};
    constexpr std::array kItems{"sunaxe", "darkwings", "x-ray", "goldrockets", "winterhat", "suntome", "kitten"};
    constexpr std::array kBackgrounds{"", "skydeal", "", "sunnydeal", "", "", "rosedeal"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const ItemCode item = kItems[i % kItems.size()];
        Bot& seller = world.botInLobby({.name = kNames[i], .items = {{item, 1}}});
        dress(world, seller.id(), {{Slot::kDealBackground, kBackgrounds[i % kBackgrounds.size()]}});
        seller.send(RoomType::kMarketplace, "action", "makeTrade", item);
        // Hugo joins the third offer, Kenji's x-ray, so that the list also has one that is taken.
        if (i == 2) world.botInLobby({.name = "Hugo"}).send(RoomType::kMarketplace, "action", "joinTrade", seller.id());
    }
}

TEST(OfferShots, Trade) {
    World world;
    Player& seller = world.playerInLobby({.name = "Mira", .items = {{"angelwings", 1}}});
    Player& buyer = world.playerInLobby(
        {.name = "Noor", .items = {{"afro", 12}, {"goldbow", 1}, {"skyboots", 3}}, .coins = 9000, .green_cash = 80});
    dress(world, seller.id(), {{Slot::kHat, "rosebeanie"}, {Slot::kWing, "violetwings"}, {Slot::kShoes, "plumboots"}});
    dress(world, buyer.id(), {{Slot::kHat, "brocap"}, {Slot::kHand1, "frostaxe"}, {Slot::kShoes, "emberboots"}});
    seller.openSidePanel();
    buyer.openSidePanel();
    // Has to come before the first offer is made, as it shows the market with none.
    shoot(buyer, "offers-none");
    offerItem(seller, "angelwings");
    shoot(seller, "offers-own");
    fillMarket(world);
    buyer.settle();
    shoot(buyer, "offers-list");

    joinOffer(buyer, "Mira");
    shoot(buyer, "offers-bid-empty");
    bidItem(buyer, 1, "goldbow");
    bidItem(buyer, 2, "afro");
    buyer.tap("Max");
    bidItem(buyer, 3, "skyboots");
    bidMoney(buyer, "Coins", "2500");
    buyer.tap("Green cash");
    buyer.type("Amount", "40");
    // The pointer rests on slot 2 so that the picture includes what hovering there brings up.
    buyer.hover(buyer.find("slot 2"));
    buyer.settle();
    shoot(buyer, "offers-bid");
    buyer.tap("OK");
    shoot(seller, "offers-partner");
    buyer.tap("Lock bid");
    shoot(buyer, "offers-bid-locked");
    shoot(seller, "offers-partner-locked");

    seller.tap("Yes");
    seller.settle();
    shoot(buyer, "offers-verification");
    seller.tap("OK");
    shoot(seller, "offers-verification-waiting");
    buyer.tap("OK");
    // A fixed 600 ms instead of settle, to catch the deal while it is still on screen.
    buyer.advance(600ms);
    shoot(buyer, "offers-deal");
    buyer.settle();
    // Opened by hand, so the picture doesn't depend on catching the overlay during the trade.
    buyer.hub.windows.open<TradingOverlay>();
    shoot(buyer, "offers-exchanging");
}

TEST(OfferShots, TradeLog) {
    World world;
    // Serves both as Mira's whole stock and as her side of the last swap, so that swap can be made
    // once.
    const ItemCounts many{{"afro", 12}, {"bow", 1}, {"claws", 100}, {"kitten", 1}, {"suntome", 2}, {"x-ray", 1}};
    Player& player = world.playerInLobby(
        {.name = "Mira", .items = {many.begin(), many.end()}, .coins = 30'000, .green_cash = 30'000});
    const Bot& other = world.botInLobby({.name = "Noor", .items = {{"angelwings", 2}, {"sunaxe", 9}}, .coins = 900});
    world.server.transact([&] {
        // Four swaps, for 100, 200, 300 and 400 coins. The next one hands back a sunaxe that Mira
        // got here, and the one with the wings is the sixth, which is the "#6" tapped below.
        for (std::int64_t coins = 100; coins <= 400; coins += 100) {
            server::swapAndLog(world.realm(), {other.id(), {{"sunaxe", 1}}}, {.player = player.id(), .coins = coins});
        }
        server::swapAndLog(world.realm(), {player.id(), {{"sunaxe", 1}}}, {other.id()});
        server::swapAndLog(world.realm(), {other.id(), {{"angelwings", 1}}}, {player.id(), many, 20'000, 20'000});
    });
    player.openFeature("Trade log");
    shoot(player, "trade-log");
    player.tap("Got: #6");
    player.settle();
    shoot(player, "trade-log-detail");

    // A second player with the helper role opens the same feature, to show what it looks like for
    // staff.
    Player& staff = world.playerInLobby({.role = Role::kHelper});
    staff.openFeature("Trade log");
    shoot(staff, "trade-log-search");
}

}  // namespace
}  // namespace quorvale::test
