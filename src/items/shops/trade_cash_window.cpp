/*
 * Fills a scrolling list with one row for each entry of a catalogue record from the game table,
 * and keeps the balance pill in step with the player record. A row's buy callback sends the
 * entry's code over the lobby connection. load() puts the waiting sign up and showRows() takes it
 * down, so a load has to end in showRows().
 */
#include "items/shops/trade_cash_window.h"

#include "common/messages/shops.h"
#include "common/tables.h"
#include "common/widgets/balance_pill.h"
#include "items/shops/trade_cash_row.h"
#include "platform/json.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Trade cash shop", .size = {428, 352}};
constexpr Rect kBalanceRect{297, 11, 86, 22};
constexpr Rect kListRect{12, 44, 405, 296};
constexpr double kRowPitch = 60;

}  // namespace

TradeCashWindow::TradeCashWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      lobby_(hub.net.lobby_connection),
      list_(body().add<BarScrollList>(kListRect, "Nothing is for sale right now.")) {
    BalancePill& balance = body().add<BalancePill>(kBalanceRect, theme::kMint);
    const auto show_balance = [&hub, &balance] { balance.setAmount(hub.records.player_record.green_cash); };
    hub.records.player_record_applied.connect(*this, show_balance);
    show_balance();
    load();
}

void TradeCashWindow::showReply(const std::string& html) {
    load();
    hub_.dialogs.alert(html);
}

void TradeCashWindow::load() {
    list_.clear();
    waiting().show();
    // A record that isn't there counts as an empty catalogue, so showRows() still runs.
    hub_.net.second_client.load(table::kGame, PaidCatalogRecord::kKey, *this, [this](const auto& record) {
        showRows(record ? PaidCatalogRecord::parse(*record) : PaidCatalogRecord());
    });
}

void TradeCashWindow::showRows(const PaidCatalogRecord& catalog) {
    // Cleared again, because two loads can overlap and the second reply would add its rows below
    // the first's.
    list_.clear();
    double y = 0;
    for (const PaidCatalogRecord::Entry& entry : catalog.entries) {
        // The callback keeps its own copy of the code, as the catalogue is gone once the reply has
        // been handled.
        list_.content().addAt<TradeCashRow>({0, y}, entry, [this, code = entry.code] {
            if (lobby_.send(msg::kExchange, code)) waiting().show();
        });
        y += kRowPitch;
    }
    list_.update();
    waiting().hide();
}

}  // namespace quorvale
