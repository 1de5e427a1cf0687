/*
 * Offers three tiles with a note under each, and replaces itself with the shop that is tapped. The
 * coin shop and the limited offer are opened directly from here, the trade-cash shop through the
 * hub's opener.
 */
#include "items/shops/shop_chooser.h"

#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"
#include "items/shops/coin_shop_window.h"
#include "items/shops/limited_offer_window.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Shop", .size = {402, 206}};
constexpr Grid kTiles{{12, 44, 378, 116}, 3};
constexpr Grid kNotes{{12, 163, 378, 32}, 3};

}  // namespace

ShopChooser::ShopChooser(AppRoot& hub) : Window(hub.stage, kLayout) {
    // Tile and note take the same index in two grids of equal columns, which keeps them aligned.
    // The opening function is copied into the tile's handler, because the parameter is gone once
    // this call returns.
    const auto offer = [&](std::size_t index, Art picture, std::string_view caption, std::string_view note,
                           std::function<void()> open) {
        addPictureTile(body(), kTiles.cell(index), std::move(picture), caption, [this, open] {
            close();
            open();
        });
        body().add<TextField>(kNotes.cell(index), theme::kNote.centred().block(), note);
    };
    offer(0, {"shops/coins"}, "Coin shop", "Things to wear, and extra tries.",
          [&hub] { hub.windows.openOnce<CoinShopWindow>(hub); });
    // Wrapped by reference and not copied, so a tap runs the opener that the hub holds at that
    // moment.
    offer(1, paintedIn("items/cash_pack", theme::kMint, theme::kSun), "Trade cash", "Chests, passes and power-ups.",
          std::ref(hub.openers.trade_cash_shop));
    offer(2, itemArt(LimitedOfferWindow::kPet), "Limited offer", "A rare pet, while stocks last.",
          [&hub] { hub.windows.openOnce<LimitedOfferWindow>(hub); });
}

}  // namespace quorvale
