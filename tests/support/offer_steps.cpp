/*
 * Plays a trade by taps and typing in the games of seller and buyer; an item is tapped only after
 * the game has settled from the tap before.
 */
#include "support/offer_steps.h"

#include "trade/offer_list.h"

namespace quorvale::test {

void offerItem(const Game& seller, const ItemCode& item) {
    seller.tap("Make offer");
    seller.settle();
    seller.tap(item);
}

void joinOffer(const Game& buyer, std::string_view seller_name) {
    // The search stays within the topmost OfferList, so the same name shown elsewhere isn't
    // tapped.
    buyer.tapIn(buyer.top<OfferList>(), seller_name);
    buyer.settle();
}

void bidItem(const Game& buyer, int slot, const ItemCode& item) {
    buyer.tap("slot " + std::to_string(slot));
    buyer.settle();
    buyer.tap(item);
}

void bidMoney(const Game& buyer, std::string_view currency, std::string_view amount) {
    buyer.tap(currency);
    buyer.type("Amount", amount);
    buyer.tap("OK");
}

}  // namespace quorvale::test
