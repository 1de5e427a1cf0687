#pragma once

#include "server/chat_cooldown.h"
#include "server/marketplace/offer_board.h"

namespace quorvale::server {

// The course of an offer trade: the offer, a buyer's coming and going, the accept, the verification and the exchange.
// The game changes its view as it sends, without waiting, so a request that crossed another is answered with whatever
// brings that view back to the truth.
class OfferTrades : public platform::Owner {
public:
    explicit OfferTrades(Realm& realm);

private:
    void make(Member& seller, const ItemCode& item);
    void withdraw(Member& seller);
    void join(Member& buyer, const PlayerId& seller_id);
    void kickBuyer(Member& seller);
    void leave(Member& buyer);
    void accept(Member& seller);
    void verify(Member& member);
    void decline(Member& member);
    void say(Member& member, const std::string& typed);
    void passStaffOffer(Member& member, const std::string& mode, const ItemCode& item);
    void closeOffersOf(const PlayerId& player, const ItemCode& item);

    platform::Message introduction(platform::Message start, const Member& partner) const;
    void removeBuyer(Offer& offer);
    // These three end the offer.
    void exchange(const Offer& offer);
    void cancel(const Offer& offer);
    void close(const Offer& offer);

    Realm& realm_;
    OfferBoard& board_;
    ChatCooldown cooldown_;
};

}  // namespace quorvale::server
