/*
 * Pictures the inventory and the dialogs for choosing items and amounts, for a player who owns
 * many kinds. Windows are opened directly or by a server message, used a little, pictured and
 * closed before the next one.
 */
#include "common/messages/items.h"
#include "items/amount_dialog.h"
#include "items/item_picker.h"
#include "items/items_selector.h"
#include "items/offer_picker.h"
#include "shots/shots.h"
#include "support/item_samples.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

NewPlayer collector(std::size_t kinds) {
    NewPlayer player{.name = "Mira", .items = sampleItems(kinds), .coins = 12450};
    int place = 0;
    // Every third item gets the square of a third of its place: 3 gives 1, 6 gives 4, 30 gives
    // 100. The rest stay at one, so the counts shown differ in width.
    for (auto& [code, count] : player.items) count = ++place % 3 == 0 ? place * place / 9 : 1;
    // Comes after the loop, which would otherwise overwrite the count. The inventory message names
    // this item.
    player.items["afro"] = 1;
    return player;
}

TEST(Shots, Inventory) {
    for (const auto& [name, kinds] : {std::pair("inventory", 34), std::pair("inventory-full", 478)}) {
        ScriptedGame game(collector(kinds));
        game.receive(RoomType::kLobby, msg::kGotInventory, "coralflameskin", "afro", "", "cool", "animatedsword", "",
                     "gshoes", "rubywings");
        shoot(game, name);
    }
}

TEST(Shots, ItemPickers) {
    ScriptedGame game(collector(90));
    for (const auto& item : allItems())
        game.hub.records.config_record.items_value[item.code] = std::to_string(item.value);
    game.hub.windows.open<OfferPicker>(game.hub, OfferPicker::Picked());
    game.settle();
    game.hoverAt({283, 200});
    game.settle();
    shoot(game, "offer-picker");
    game.tap("close");

    game.hub.windows.open<ItemsSelector>(game.hub.net.first_client, ItemCounts{}, ItemsSelector::Chosen());
    game.settle();
    // Four taps on three spots: the one at 262 is tapped twice.
    for (const double x : {182, 262, 262, 302}) game.tapAt({x, 220});
    game.settle();
    shoot(game, "items-selector");
    game.tap("close");

    // Here a semicolon parts code from count and a colon ends the entry, the reverse of the city's
    // trade lists.
    game.receive(RoomType::kLobby, msg::kGotPlayerItems, "moneycap;3:anon;1:vip;1:bird;2:", "7",
                 "<font color='#4DB4FF'>Noor</font>");
    shoot(game, "player-items");
    game.tap("close");

    game.hub.windows.open<AmountDialog>("Add moneycap", "moneycap", "120");
    shoot(game, "amount-dialog");
}

}  // namespace
}  // namespace quorvale::test
