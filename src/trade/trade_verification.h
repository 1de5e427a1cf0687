#pragma once

#include <cstdint>
#include <string>

#include "common/ids.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// The whole deal as the server holds it, for a last yes or no. It stays until the server has the outcome.
class TradeVerification : public Window {
public:
    struct Deal {
        ItemCode offered_item;
        std::string bid_items;  // An ItemCountList with a ";" after its last entry.
        std::string buyer_name;
        std::string seller_name;
        std::int32_t coins = 0;
        std::int32_t green_cash = 0;
    };

    TradeVerification(AppRoot& hub, const Deal& deal);

private:
    void addOffer(const Deal& deal);
    void addBid(const Deal& deal);
};

}  // namespace quorvale
