#pragma once

#include <list>

#include "common/offers.h"
#include "server/realm.h"

namespace quorvale::server {

// One item on offer, and how far its trade has come. Nothing is held in escrow: until the exchange everything stays
// with its owner, so a trade that breaks off, or a server that stops, has nothing to give back.
struct Offer {
    enum class Phase { kOpen, kBidding, kLocked, kVerifying };

    Member* seller;
    ItemCode item;
    Phase phase = Phase::kOpen;
    Member* buyer = nullptr;  // In every phase but the first.
    Bid bid{};
    bool seller_verified = false;
    bool buyer_verified = false;

    // To the seller, and to the buyer if there is one.
    void tell(const platform::Message& message) const;
};

// The offers of every marketplace room, and the list of them that its players see. A member is in one at most.
class OfferBoard : public platform::Owner {
public:
    explicit OfferBoard(Realm& realm);

    // In which the member sells or bids; null if there is none.
    Offer* offerOf(Member& member) const;
    Offer* soldBy(Member& member) const;
    Offer* bidOnBy(Member& member) const;

    void add(Member& seller, const ItemCode& item);
    // Takes it off the board, and hands it over.
    Offer take(const Offer& offer);

    // Call these after every change that the list shows.
    void publish(Room& room) const;
    void sendList(Member& member) const;

    // As HTML.
    std::string nameOf(const Member& member) const;

private:
    platform::Message listOf(Room& room) const;
    void republishOffersOf(const PlayerId& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server
