#include "bench.h"
#include "common/catalogue.h"
#include "common/messages/items.h"
#include "items/offer_picker.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

constexpr std::int64_t kUnits = 10'000;

// From the server's answer to the painted window, the first time, when none of its pictures is cached.
MEASURE(FullVault) {
    NewPlayer hoarder;
    for (std::int64_t unit = 0; unit < kUnits; ++unit) ++hoarder.items[allItems()[unit % allItems().size()].code];
    ScriptedGame game(hoarder);
    FrameTimer frames(game.stage());

    report("inventory_open_ms", millisecondsOf([&] {
               game.receive(RoomType::kLobby, msg::kGotInventory, "", "cap", "", "cool", "", "", "gshoes", "rubywings");
               frames.runFrame();
           }),
           42);
    game.tap("close");
    frames.runFrame();

    check("item_grid_open_ms", millisecondsOf([&] {
              game.hub.windows.open<OfferPicker>(game.hub, game.hub.records.vault().items, OfferPicker::Picked());
              frames.runFrame();
          }),
          42);
}

}  // namespace
}  // namespace quorvale::test
