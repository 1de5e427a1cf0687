/*
 * Fills in the hub's openers and routes the lobby's replies, so that other code can open these
 * windows without knowing their types. It has to run before an opener is called, as an empty
 * function throws.
 */
#include "items/shops/install_shops.h"

#include "common/messages/shops.h"
#include "items/shops/coloured_name_shop.h"
#include "items/shops/shop_chooser.h"
#include "items/shops/storage_window.h"
#include "items/shops/trade_cash_window.h"
#include "items/shops/unique_owners_window.h"

namespace quorvale {

// The openers keep a reference to the hub, which must outlive them.
void installShops(AppRoot& hub) {
    hub.openers.shop_chooser = [&hub] { hub.windows.openOnce<ShopChooser>(hub); };
    hub.openers.trade_cash_shop = [&hub] { hub.windows.open<TradeCashWindow>(hub); };
    hub.openers.coloured_name_shop = [&hub] { hub.windows.open<ColouredNameShop>(hub); };
    hub.openers.storage = [&hub] { hub.windows.openOnce<StorageWindow>(hub); };
    hub.openers.unique_owners = [&hub] { hub.windows.open<UniqueOwnersWindow>(hub); };

    // Each route pairs a message type with the window method that takes its reply.
    hub.lobby_routes.toWindow(msg::kExchanged, &TradeCashWindow::showReply);
    hub.lobby_routes.toWindow(msg::kColouredName, &ColouredNameShop::showReply);
    hub.lobby_routes.toWindow(msg::kStorageDone, &StorageWindow::showReply);
}

}  // namespace quorvale
