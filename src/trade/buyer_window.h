#pragma once

#include <optional>

#include "common/widgets/window.h"
#include "trade/bid_view.h"
#include "trade/money_selector.h"
#include "trade/trader_portrait.h"

namespace quorvale {

class OfferPicker;

// Where the player who joined an offer builds a bid and locks it. Every change is sent at once.
// It leaves the chat below it free, for the two to talk.
class BuyerWindow : public Window {
public:
    BuyerWindow(AppRoot& hub, const Trader& seller, ItemCode offered_item);

    void lockOffer();
    void unlockedOffer();

private:
    void wireSlot(std::size_t slot);
    void addOptions();
    void onSlotOver(std::size_t slot);
    void onSlotTap(std::size_t slot);
    void itemSelect(std::size_t slot, const ItemCode& code);
    void addCurrentItem();
    void maxCurrentItem();
    void removeCurrentItem();
    // Of the current slot's item, as many as may be bid.
    std::int64_t mostOfCurrentItem() const;
    void setCurrentSlot(const ItemCount& content);
    void showTradeOptions();
    void hideOptions();
    void closePicker();
    void setLocked(bool locked);

    AppRoot& hub_;
    ItemCode offered_item_;
    Bid bid_;
    std::size_t current_slot_ = 0;
    std::optional<ItemCounts> picker_counts_;  // The vault as it was at the first tap on a slot.
    Ref<OfferPicker> picker_;

    Node& card_;
    BidSlots slots_;
    std::array<Node*, Bid::kSlots> plus_marks_{};
    TextField& hint_;
    Node& item_options_;
    Node& trade_options_;
    TextField& selected_text_;
    MoneySelector& coins_;
    MoneySelector& green_cash_;
    Node& lock_overlay_;
    Node& waiting_mark_;
    Button& ok_button_;
};

}  // namespace quorvale
