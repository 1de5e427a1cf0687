/*
 * Fills in the hub's openers for coin gifts, auctions and the lottery, and routes two lobby
 * messages to their windows. The openers hold the hub by reference, so it must outlive them.
 */
#include "trade/install_auctions.h"

#include "common/messages/auctions.h"
#include "shell/app_root.h"
#include "trade/auction_form.h"
#include "trade/auction_window.h"
#include "trade/coins_sender.h"
#include "trade/lottery_window.h"

namespace quorvale {

void installAuctions(AppRoot& hub) {
    hub.openers.coin_gift = [&hub] { hub.windows.open<CoinsSender>(hub); };

    hub.openers.auctions = [&hub] { hub.windows.open<AuctionWindow>(hub); };
    // The form becomes a child of the caller's page and not a window of its own.
    hub.openers.auction_form = [&hub](Node& page, Point centre, WaitingOverlay& busy) {
        page.addAt<AuctionForm>(centre, hub, busy);
    };
    hub.lobby_routes.toWindow(msg::kAuctionUpdated, &AuctionWindow::showUpdate);

    hub.openers.lottery = [&hub] { hub.windows.open<LotteryWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kLotteryUpdated, &LotteryWindow::stopWaiting);
}

}  // namespace quorvale
