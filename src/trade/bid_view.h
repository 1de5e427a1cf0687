#pragma once

#include <array>

#include "common/offers.h"
#include "common/widgets/item_icon.h"

// What the buyer's and the seller's views of a bid are both made of.
namespace quorvale {

using BidSlots = std::array<ItemIcon*, Bid::kSlots>;

// Six empty icons side by side, named "slot 1" to "slot 6". At a scale of 0.7 each is 38 points wide.
BidSlots addBidSlots(Node& parent, Rect row, double scale);

// A quantity of "1" shows no count.
void showBidSlot(ItemIcon& slot, const ItemCode& code, std::string_view quantity);

std::string coinsText(std::int32_t amount);
std::string greenCashText(std::int32_t amount);

// A gold frame with a padlock, hidden at first. It leaves the bid readable, and keeps the pointer from it.
Node& addLockOverlay(Node& parent, Rect rect);

// A turning ring and what is being waited for.
Node& addWaitingMark(Node& parent, Rect rect, std::string_view text);

}  // namespace quorvale
