#include "trade/city/market_city.h"

#include "trade/city/market_room.h"

namespace quorvale {

MarketCity::MarketCity(AppRoot& hub) : routes(hub.windows), hub_(hub) {
    hub.openers.market_room = [this] { open(); };
}

MarketRoom* MarketCity::screen() const {
    return screen_.get();
}

platform::Connection MarketCity::connection() const {
    return screen_ ? screen_->connection() : platform::Connection();
}

void MarketCity::open() {
    if (screen_) return;
    screen_ = hub_.layers.full_screen.add<MarketRoom>(hub_, *this);
    opened.emit(*screen_);
}

}  // namespace quorvale
