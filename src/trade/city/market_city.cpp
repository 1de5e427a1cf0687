/*
 * Opens the market room on request, at most one at a time, and answers questions about it between
 * and during visits.
 */
#include "trade/city/market_city.h"

#include "platform/text/html_reader.h"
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

std::string MarketCity::ownName() const {
    const std::optional<std::string>& name = hub_.records.player_record.name;
    return name ? platform::plainTextOf(*name) : hub_.identity.social_name;
}

void MarketCity::open() {
    if (screen_) return;
    screen_ = hub_.layers.full_screen.add<MarketRoom>(hub_, *this);
    // Listeners may call screen() already, which is still null while the room's constructor runs.
    opened.emit(*screen_);
}

}  // namespace quorvale
