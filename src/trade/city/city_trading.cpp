/*
 * Turns the player's wishes into messages and the server's answers into windows. Asking to make,
 * list or join a trade opens no trade window yet; that waits for the server's word that the trade
 * is made or joined. The trade window is kept in the MarketCity, while the chooser and the overlay
 * are kept here.
 */
#include "trade/city/city_trading.h"

#include "common/messages/city_trade.h"
#include "items/items_selector.h"
#include "platform/string_tools.h"
#include "trade/city/city_trade_list.h"
#include "trade/city/market_room.h"
#include "trade/deal_animation.h"
#include "trade/trading_overlay.h"

namespace quorvale {
namespace {

namespace word = msg::city_trade;

constexpr std::int64_t kMostListedTrades = 100;

// Does nothing for an empty reference, so callers need not check whether the window was ever
// opened.
void dismiss(const Ref<Node>& node) {
    if (node) node->remove();
}

}  // namespace

CityTrading::CityTrading(AppRoot& hub) : hub_(hub), city_(hub.feature<MarketCity>()) {
    city_.make_trade_asked.connect(*this, [this] { makeTrade(); });
    city_.trade_list_asked.connect(*this, [this] { city_.connection().send(msg::kCityTrade, word::kAskList); });
    city_.trader_approached.connect(*this, [this](const PlayerId& seller) { joinTrade(seller); });
    // Once the room is left or lost, no answer will come to close them.
    hub.events.screen_changed.connect(*this, [this] {
        closeWindows();
        dismiss(overlay_);
    });

    Router<>& routes = city_.routes.envelope(msg::kCityTrade);
    // Whoever made the trade is the seller and so gets no seller passed in; whoever joined is the
    // buyer.
    routes.on(word::kMade, *this, [this](const std::string& items) { openWindow(items, std::nullopt); });
    routes.on(word::kJoined, *this, [this](const std::string& name, const std::string& items, std::int32_t id) {
        openWindow(items, CityTradeWindow::Trader{name, id});
    });
    routes.on(word::kList, *this, &CityTrading::showList);
    routes.on(word::kLeft, *this, [this] { dismiss(city_.trade_window); });
    routes.on(word::kDealing, *this, &CityTrading::onDealing);
    routes.on(word::kDone, *this, &CityTrading::onDone);
}

void CityTrading::makeTrade() {
    dismiss(chooser_);
    // Runs once the items are chosen. Until then the server hears nothing of the new trade.
    const ItemsSelector::Chosen create(
        *this, [this](const std::string& list) { city_.connection().send(msg::kCityTrade, word::kMake, list); });
    chooser_ = hub_.windows.open<ItemsSelector>(hub_.net.first_client, ItemCounts{}, create);
}

void CityTrading::joinTrade(const PlayerId& seller) const {
    city_.connection().send(msg::kCityTrade, word::kJoin, seller);
}

void CityTrading::openWindow(const std::string& items, const std::optional<CityTradeWindow::Trader>& seller) {
    // Clears away an earlier trade as well as the picker or list that led to this one.
    closeWindows();
    city_.trade_window = hub_.windows.open<CityTradeWindow>(hub_, city_, items, seller);
}

void CityTrading::showList(const std::string& count, const platform::Message& message) {
    std::vector<CityTradeEntry> entries;
    // A count that can't be read becomes 0, and the list opens empty.
    const std::int64_t last = platform::parseAmount(count, kMostListedTrades).value_or(0);
    std::string text;
    // The entries follow the count, so a count of 3 reads positions 1 to 3. A missing argument
    // ends the loop early, while an entry that can't be parsed is merely left out.
    for (std::int64_t position = 1; position <= last && readArg(message, position, text); ++position) {
        if (auto entry = CityTradeEntry::parse(text)) entries.push_back(std::move(*entry));
    }
    dismiss(chooser_);
    const platform::Callback<const PlayerId&> join(*this, [this](const PlayerId& seller) { joinTrade(seller); });
    chooser_ = hub_.windows.open<CityTradeList>(entries, city_.screen()->mapBox(), join);
}

// Only a trade that is open can be dealt.
void CityTrading::onDealing() {
    if (!city_.trade_window) return;
    closeWindows();
    // The overlay takes the place of the trade window until the deal is done or the screen
    // changes.
    if (!overlay_) overlay_ = city_.screen()->add<TradingOverlay>();
}

void CityTrading::onDone() {
    dismiss(overlay_);
    // Plays on the effects layer, not on the city's screen.
    hub_.layers.effects.add<DealAnimation>();
}

void CityTrading::closeWindows() {
    dismiss(city_.trade_window);
    dismiss(chooser_);
}

}  // namespace quorvale
