/*
 * Keeps the offers of a marketplace room in that room's own state and sends the list of them as
 * one message. Lookups go through offerOf, which finds a member as seller or buyer, and hand out
 * pointers into the list, so callers change offers in place. add and take change the list without
 * telling anyone; the caller publishes afterwards. The board publishes by itself only when a
 * player is updated or a deal background changes.
 */
#include "server/marketplace/offer_board.h"

#include "common/messages/offers.h"
#include "server/wardrobe.h"

namespace quorvale::server {
namespace {

std::list<Offer>& offersIn(Room& room) {
    return room.state<std::list<Offer>>();
}

}  // namespace

void Offer::tell(const platform::Message& message) const {
    seller->send(message);
    if (buyer) buyer->send(message);
}

// The list follows names and deal backgrounds unasked, so the game's notices of such changes need no route.
OfferBoard::OfferBoard(Realm& realm) : realm_(realm) {
    realm.marketplace.joined.connect(*this, [this](Member& member) { sendList(member); });
    realm.players.updated.connect(*this, [this](const PlayerId& player) { republishOffersOf(player); });
    realm.rule<Wardrobe>().changed.connect(*this, [this](const PlayerId& player, Slot slot) {
        if (slot == Slot::kDealBackground) republishOffersOf(player);
    });
}

// The pointer stays good while other offers come and go, as std::list doesn't move its elements,
// but not past take() of this one.
Offer* OfferBoard::offerOf(Member& member) const {
    for (Offer& offer : offersIn(member.room())) {
        if (offer.seller == &member || offer.buyer == &member) return &offer;
    }
    return nullptr;
}

Offer* OfferBoard::soldBy(Member& member) const {
    Offer* offer = offerOf(member);
    return offer && offer->seller == &member ? offer : nullptr;
}

Offer* OfferBoard::bidOnBy(Member& member) const {
    Offer* offer = offerOf(member);
    return offer && offer->buyer == &member ? offer : nullptr;
}

void OfferBoard::add(Member& seller, const ItemCode& item) {
    offersIn(seller.room()).push_back({&seller, item});
}

Offer OfferBoard::take(const Offer& offer) {
    // Copied before the removal because the argument usually is the very element that remove_if
    // destroys. Matching by seller is enough, since a member is in one offer at most.
    Offer taken = offer;
    offersIn(taken.seller->room()).remove_if([&](const Offer& one) { return one.seller == taken.seller; });
    return taken;
}

void OfferBoard::publish(Room& room) const {
    room.broadcast(listOf(room));
}

void OfferBoard::sendList(Member& member) const {
    member.send(listOf(member.room()));
}

std::string OfferBoard::nameOf(const Member& member) const {
    return realm_.players.nameOf(member.player());
}

platform::Message OfferBoard::listOf(Room& room) const {
    platform::Message list = platform::Message::of(msg::offer::kList);
    for (const Offer& offer : offersIn(room)) {
        const PlayerId& seller = offer.seller->player();
        const OfferListEntry entry{.seller = seller,
                                   .seller_name = nameOf(*offer.seller),
                                   .item = offer.item,
                                   .busy = offer.buyer != nullptr,
                                   .buyer_name = offer.buyer ? nameOf(*offer.buyer) : "",
                                   .deal_background = realm_.rule<Wardrobe>().worn(seller, Slot::kDealBackground)};
        list.args.emplace_back(entry.format());
    }
    return list;
}

void OfferBoard::republishOffersOf(const PlayerId& player) const {
    // Goes through every member that the player has, and sends a room's list anew only where that
    // member sells or bids, since no other list shows the player.
    for (Member* member : realm_.marketplace.membersOf(player)) {
        if (offerOf(*member)) publish(member->room());
    }
}

}  // namespace quorvale::server
