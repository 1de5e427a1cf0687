#pragma once

#include <optional>
#include <string>

#include "trade/city/city_trade_window.h"

namespace quorvale {

// Opens and closes the windows of the market city's trades, as the player and the server ask.
class CityTrading : public Owner {
public:
    explicit CityTrading(AppRoot& hub);

private:
    void makeTrade();
    void joinTrade(const PlayerId& seller) const;
    void openWindow(const std::string& items, const std::optional<CityTradeWindow::Trader>& seller);
    void showList(const std::string& count, const platform::Message& message);
    void onDealing();
    void onDone();
    void closeWindows();

    AppRoot& hub_;
    MarketCity& city_;
    Ref<Node> chooser_;  // The picker for a new trade, or the list of open ones.
    Ref<Node> overlay_;
};

}  // namespace quorvale
