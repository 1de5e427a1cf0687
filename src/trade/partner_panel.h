#pragma once

#include "common/widgets/button.h"
#include "trade/bid_view.h"
#include "trade/trader_portrait.h"

namespace quorvale {

class OfferTrade;

// What a seller sees of one buyer: the bid as it changes, and Yes, No and Unlock. It lies in the offers panel.
class PartnerPanel : public Node {
public:
    PartnerPanel(Stage& stage, OfferTrade& trade, const Trader& buyer);

    void itemUpdate(std::size_t slot, const ItemCode& code, std::string_view quantity = "1");
    void coinsUpdate(std::int32_t amount);
    void greenCashUpdate(std::int32_t amount);
    void partnerLocked();
    void showUnlocked() { setLocked(false); }

private:
    void setLocked(bool locked);

    Node& bid_;
    BidSlots slots_;
    TextField& coins_;
    TextField& green_cash_;
    Node& locked_overlay_;
    Node& waiting_;
    Button& yes_button_;
    Button& unlock_button_;
};

}  // namespace quorvale
