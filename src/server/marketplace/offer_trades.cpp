/*
 * Runs an offer trade from the making of the offer to its end, by moving the Offer on the shared
 * board from phase to phase. join takes it from kOpen to kBidding, Bidding locks it, accept takes
 * it from kLocked to kVerifying, and exchange runs once both sides have verified. A trade that
 * breaks off ends in cancel or close, or goes back to kOpen through removeBuyer. Requests find the
 * offer again by member, because it may have ended since the game sent them.
 */
#include "server/marketplace/offer_trades.h"

#include "common/chat_rules.h"
#include "common/messages/lobby.h"
#include "common/messages/offers.h"
#include "platform/string_tools.h"
#include "server/chat_lines.h"
#include "server/marketplace/bidding.h"
#include "server/wardrobe.h"

namespace quorvale::server {
namespace {

namespace word = msg::offer;
using Phase = Offer::Phase;
using platform::Message;

constexpr std::string_view kAlreadyTrading = "Close the trade first!";

template <typename... Args>
Message action(std::string_view command, const Args&... args) {
    return Message::of(word::kAction, command, args...);
}

// Used both for the check in make and for the swap, so the two can't disagree on what the seller
// gives: one of the item and nothing else.
TradeSide sellerSide(const Member& seller, const ItemCode& item) {
    return {seller.player(), {{item, 1}}};
}

}  // namespace

OfferTrades::OfferTrades(Realm& realm) : realm_(realm), board_(realm.rule<OfferBoard>()) {
    auto& actions = realm.marketplace.routes.envelope(word::kAction);
    actions.on(word::kMake, *this, &OfferTrades::make);
    actions.on(word::kWithdraw, *this, &OfferTrades::withdraw);
    actions.on(word::kJoin, *this, &OfferTrades::join);
    actions.on(word::kKickBuyer, *this, &OfferTrades::kickBuyer);
    actions.on(word::kLeave, *this, &OfferTrades::leave);
    actions.on(word::kAccept, *this, &OfferTrades::accept);
    actions.on(word::kVerifyOk, *this, &OfferTrades::verify);
    actions.on(word::kVerifyNo, *this, &OfferTrades::decline);
    realm.marketplace.routes.on(msg::kChat, *this, &OfferTrades::say);
    realm.marketplace.routes.on(msg::kStaffOffer, *this, &OfferTrades::passStaffOffer);

    realm.marketplace.left.connect(*this, [this](Member& member) {
        leave(member);
        withdraw(member);
    });
    realm.ledger.item_left_vault.connect(
        *this, [this](const PlayerId& player, const ItemCode& item) { closeOffersOf(player, item); });
}

void OfferTrades::make(Member& seller, const ItemCode& item) {
    if (board_.offerOf(seller)) return seller.send(word::kAlert, kAlreadyTrading);
    if (const auto reason = whyNotGiven(realm_, sellerSide(seller, item))) {
        seller.send(action(word::kClosed));
        return seller.send(word::kAlert, *reason);
    }
    board_.add(seller, item);
    board_.publish(seller.room());
}

// What is sent depends on how far the trade is: cancelled and closed while verifying, closed alone
// with a buyer before that, and just the new list while nobody has joined.
void OfferTrades::withdraw(Member& seller) {
    const Offer* offer = board_.soldBy(seller);
    if (!offer) return board_.sendList(seller);
    if (offer->phase == Phase::kVerifying) return cancel(*offer);
    if (offer->buyer) return close(*offer);
    board_.take(*offer);
    board_.publish(seller.room());
}

void OfferTrades::join(Member& buyer, const PlayerId& seller_id) {
    Member* seller = buyer.room().find(seller_id);
    Offer* offer = seller ? board_.soldBy(*seller) : nullptr;
    // Has to come before the next check, which would answer the repeated join with an alert, since
    // the buyer is in an offer by then.
    if (offer && offer->buyer == &buyer) return;  // The second half of a double tap.
    if (board_.offerOf(buyer)) return buyer.send(word::kAlert, kAlreadyTrading);
    if (!offer) return buyer.send(word::kAlert, "That offer is gone.");
    if (offer->buyer) return buyer.send(word::kAlert, "Someone else is in that trade.");

    offer->buyer = &buyer;
    offer->phase = Phase::kBidding;
    buyer.send(introduction(
        action(word::kStartedAsBuyer, std::to_string(seller->id()), board_.nameOf(*seller), offer->item), *seller));
    seller->send(introduction(action(word::kStartedAsSeller, std::to_string(buyer.id()), board_.nameOf(buyer)), buyer));
    board_.publish(buyer.room());
}

// Adds the partner's figure to the end of the message, one argument per slot in the order of
// kFigureSlots, so that order is part of what the game receives.
Message OfferTrades::introduction(Message start, const Member& partner) const {
    const Outfit outfit = realm_.rule<Wardrobe>().outfit(partner.player());
    for (const Slot slot : kFigureSlots) start.args.emplace_back(outfit[slot]);
    return start;
}

void OfferTrades::kickBuyer(Member& seller) {
    Offer* offer = board_.soldBy(seller);
    if (!offer || !offer->buyer) return;
    // Sent here because removeBuyer resets the offer and so loses the buyer. While verifying,
    // cancel sends it to both, and a second one would be too many.
    if (offer->phase != Phase::kVerifying) offer->buyer->send(action(word::kClosed));
    removeBuyer(*offer);
}

void OfferTrades::leave(Member& buyer) {
    if (Offer* offer = board_.bidOnBy(buyer)) removeBuyer(*offer);
}

void OfferTrades::removeBuyer(Offer& offer) {
    offer.seller->send(action(word::kBuyerLeft));
    // A seller who has accepted no longer sees the offer, so it can't be opened again.
    if (offer.phase == Phase::kVerifying) return cancel(offer);
    // Assigning a fresh offer puts the phase back to kOpen and clears the buyer, the bid and both
    // verified flags at once. It keeps its place in the list.
    offer = {offer.seller, offer.item};
    board_.publish(offer.seller->room());
}

void OfferTrades::accept(Member& seller) {
    Offer* offer = board_.soldBy(seller);
    if (!offer || offer->phase == Phase::kVerifying) return;
    // The bid may have been unlocked, or the buyer gone, when the accept arrives; the whole offer
    // then ends instead of passing on an unlocked bid.
    if (offer->phase != Phase::kLocked) return cancel(*offer);

    offer->phase = Phase::kVerifying;
    const std::string items = formatItemCountList(offer->bid.items());
    offer->tell(action(word::kVerifying, offer->item, items + ';', plainName(board_.nameOf(*offer->buyer)),
                       plainName(board_.nameOf(seller)), offer->bid.coins, offer->bid.green_cash));
    board_.publish(seller.room());  // The seller's game is back at the list, which it has emptied.
}

void OfferTrades::verify(Member& member) {
    Offer* offer = board_.offerOf(member);
    if (!offer || offer->phase != Phase::kVerifying) return;
    (offer->seller == &member ? offer->seller_verified : offer->buyer_verified) = true;
    // A repeated answer from one side sets the same flag again, so it can't stand for the other's.
    if (offer->seller_verified && offer->buyer_verified) exchange(*offer);
}

void OfferTrades::decline(Member& member) {
    const Offer* offer = board_.offerOf(member);
    if (offer && offer->phase == Phase::kVerifying) cancel(*offer);
}

void OfferTrades::exchange(const Offer& offer) {
    // Off the board first: the commit closes whatever offers of the item are still on it.
    const Offer deal = board_.take(offer);
    deal.tell(action(word::kExchanging));
    // Nothing was held back for the trade, so the swap can still fail here; the error's text then
    // goes to both, followed by the cancel and close messages.
    const auto done =
        realm_.transact([&] { swapAndLog(realm_, sellerSide(*deal.seller, deal.item), bidSideOf(deal)); });
    if (done) {
        deal.tell(action(word::kDone));
    } else {
        deal.tell(Message::of(word::kAlert, done.error().text));
        deal.tell(action(word::kCancelled));
        deal.tell(action(word::kClosed));
    }
    board_.publish(deal.seller->room());
}

void OfferTrades::cancel(const Offer& offer) {
    offer.tell(action(word::kCancelled));
    close(offer);
}

void OfferTrades::close(const Offer& offer) {
    const Offer ended = board_.take(offer);
    ended.tell(action(word::kClosed));
    board_.publish(ended.seller->room());
}

void OfferTrades::closeOffersOf(const PlayerId& player, const ItemCode& item) {
    for (Member* member : realm_.marketplace.membersOf(player)) {
        const Offer* offer = board_.soldBy(*member);
        // Ends the sale in any phase, with or without a buyer. During an exchange the sold offer
        // is off the board by then and isn't found.
        if (offer && offer->item == item) cancel(*offer);
    }
}

void OfferTrades::say(Member& member, const std::string& typed) {
    const Offer* offer = board_.offerOf(member);
    const std::string_view line = platform::trim(typed);
    if (!offer || !offer->buyer || line.empty() || line == chat::kRefreshLine) return;
    const PlayerRecord sender = realm_.players.find(member.player()).value();
    // Asked last, so blank lines, the refresh line and talk without a partner never reach the
    // cooldown.
    if (!cooldown_.admits(sender, realm_.clock.now())) return;
    offer->tell(Message::of(msg::kChat, chatLineOf(sender, line)));
}

// The game then offers the item as if it had been picked, with all the checks of any offer.
void OfferTrades::passStaffOffer(Member& member, const std::string& mode, const ItemCode& item) {
    // Goes back to the same member only, and anyone who isn't staff gets no answer.
    if (isStaff(realm_.players.find(member.player()).value().role)) member.send(msg::kStaffOffer, mode, item);
}

}  // namespace quorvale::server
