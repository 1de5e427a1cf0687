/*
 * Installs the city and its trading in the hub, and puts a phone into each market room as it
 * opens.
 */
#include "trade/city/install_city.h"

#include "trade/city/city_trading.h"
#include "trade/city/market_room.h"
#include "trade/city/phone_screen.h"

namespace quorvale {

void installCity(AppRoot& hub) {
    MarketCity& city = hub.install<MarketCity>();
    hub.install<CityTrading>();
    city.opened.connect(city, [&hub, &city](MarketRoom& room) { room.phoneCorner().add<PhoneScreen>(hub, city); });
}

}  // namespace quorvale
