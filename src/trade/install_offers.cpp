/*
 * Installs the offer trade, and connects the trade log's opener and its two lobby messages to the
 * log window.
 */
#include "trade/install_offers.h"

#include "trade/offer_trade.h"
#include "trade/trade_log_window.h"

namespace quorvale {

void installOffers(AppRoot& hub) {
    hub.install<OfferTrade>();

    hub.openers.trade_log = [&hub] { hub.windows.openOnce<TradeLogWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kTradeLog, &TradeLogWindow::showLog);
    hub.lobby_routes.toWindow(msg::kTradeDetail, &TradeLogWindow::showDetail);
}

}  // namespace quorvale
