#include "trade/city/install_city.h"

#include "trade/city/market_city.h"

namespace quorvale {

void installCity(AppRoot& hub) {
    hub.install<MarketCity>();
}

}  // namespace quorvale
