/*
 * Lets a buyer fill and lock the bid on an offer, and lets the seller unlock it again. Each
 * request looks its offer up on the OfferBoard afresh and is dropped without an answer if the
 * phase is not the one it needs. Changes go straight into the shared Offer and are passed on to
 * the seller; the trade code later reads the same bid through bidSideOf. Locking moves the phase
 * from kBidding to kLocked, and unlocking moves it back with the bid kept.
 */
#include "server/marketplace/bidding.h"

#include "common/catalogue.h"
#include "common/messages/offers.h"
#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

namespace word = msg::offer;
using platform::Message;

constexpr std::string_view kBadBid = "That can't be part of a bid.";

// The offer's bid with that in the slot; nothing if that breaks a limit.
std::optional<Bid> changedBid(const Offer& offer, std::size_t slot, const ItemCount& content) {
    // The slot is emptied on a copy before the checks, so holds() looks at the other slots only.
    // Going from 3 to 5 of an item in its own slot passes, while the same item in a second slot is
    // refused.
    Bid bid = offer.bid;
    bid.slots.at(slot) = {};
    if (content.code.empty()) return bid;
    if (!findItem(content.code) || isBlackListed(content.code)) return std::nullopt;
    if (content.code == offer.item || bid.holds(content.code)) return std::nullopt;
    if (content.count < 1 || content.count > Bid::kMostOfAnItem) return std::nullopt;
    bid.slots.at(slot) = content;
    return bid;
}

}  // namespace

TradeSide bidSideOf(const Offer& offer) {
    TradeSide side{.player = offer.buyer->player(), .coins = offer.bid.coins, .green_cash = offer.bid.green_cash};
    // Assigning by code loses nothing, since changedBid lets no code stand in two slots.
    for (const ItemCount& item : offer.bid.items()) side.items[item.code] = item.count;
    return side;
}

Bidding::Bidding(Realm& realm) : realm_(realm), board_(realm.rule<OfferBoard>()) {
    auto& actions = realm.marketplace.routes.envelope(word::kAction);
    actions.on(word::kSetItems, *this, &Bidding::setItems);
    actions.on(word::kSetCoins, *this,
               [this](Member& buyer, std::int32_t amount) { setMoney(buyer, &Bid::coins, word::kCoins, amount); });
    actions.on(word::kSetGreenCash, *this, [this](Member& buyer, std::int32_t amount) {
        setMoney(buyer, &Bid::green_cash, word::kGreenCash, amount);
    });
    actions.on(word::kLock, *this, &Bidding::lock);
    actions.on(word::kUnlock, *this, &Bidding::unlock);
}

Offer* Bidding::changeableBy(Member& buyer) const {
    Offer* offer = board_.bidOnBy(buyer);
    return offer && offer->phase == Offer::Phase::kBidding ? offer : nullptr;
}

void Bidding::setItems(Member& buyer, const std::string& codes, const std::string& quantities,
                       const std::string& slot_number, const ItemCode& code, const std::string& quantity) {
    Offer* offer = changeableBy(buyer);
    if (!offer) return;
    const auto slot = Bid::parseSlot(slot_number);
    const auto count = platform::parseInteger(quantity);
    // The quantity has to parse even when an empty code clears the slot.
    const auto bid = slot && count ? changedBid(*offer, *slot, {code, *count}) : std::nullopt;
    // The two lists say what the buyer believes the whole bid to be.
    if (!bid || bid->codesText() != codes || bid->quantitiesText() != quantities) {
        return buyer.send(word::kAlert, kBadBid);
    }
    offer->bid = *bid;
    // The count is read from the stored slot, so clearing a slot reports the empty slot's count
    // and not the quantity that came in.
    offer->seller->send(word::kBidChanged, codes, 0, slot_number, code, std::to_string(bid->slots.at(*slot).count));
}

void Bidding::setMoney(Member& buyer, std::int32_t Bid::*currency, std::string_view what, std::int32_t amount) {
    Offer* offer = changeableBy(buyer);
    if (!offer) return;
    if (amount < 0 || amount > Bid::kMostMoney) return buyer.send(word::kAlert, kBadBid);
    offer->bid.*currency = amount;
    // Same message as for an item, with the currency's word where the slot number goes and the
    // item's code and count left empty.
    offer->seller->send(word::kBidChanged, offer->bid.codesText(), amount, what, "", "");
}

// Ownership is checked here rather than at each change, which the buyer's window has shown already and can't take back.
void Bidding::lock(Member& buyer) {
    Offer* offer = changeableBy(buyer);
    if (!offer) return;
    // On refusal the phase stays kBidding, and the unlock undoes the lock that the buyer's game
    // shows already, so the bid can be changed and locked anew.
    if (const auto reason = whyNotGiven(realm_, bidSideOf(*offer))) {
        buyer.send(word::kAction, word::kUnlock);
        return buyer.send(word::kAlert, *reason);
    }
    offer->phase = Offer::Phase::kLocked;
    offer->tell(Message::of(word::kAction, word::kLock));
}

void Bidding::unlock(Member& seller) {
    Offer* offer = board_.soldBy(seller);
    if (!offer || offer->phase != Offer::Phase::kLocked) return;
    offer->phase = Offer::Phase::kBidding;
    offer->tell(Message::of(word::kAction, word::kUnlock));
}

}  // namespace quorvale::server
