#pragma once

#include "server/marketplace/offer_board.h"
#include "server/trade_log.h"

namespace quorvale::server {

// The buyer's side of the offer's trade.
TradeSide bidSideOf(const Offer& offer);

// How a buyer builds a bid and locks it, and how the seller unlocks it. A locked bid can't change.
class Bidding : public platform::Owner {
public:
    explicit Bidding(Realm& realm);

private:
    // The offer whose bid the member may change now, or null.
    Offer* changeableBy(Member& buyer) const;
    void setItems(Member& buyer, const std::string& codes, const std::string& quantities,
                  const std::string& slot_number, const ItemCode& code, const std::string& quantity);
    void setMoney(Member& buyer, std::int32_t Bid::*currency, std::string_view what, std::int32_t amount);
    void lock(Member& buyer);
    void unlock(Member& seller);

    Realm& realm_;
    OfferBoard& board_;
};

}  // namespace quorvale::server
