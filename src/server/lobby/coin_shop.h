#pragma once

#include "server/bundle.h"
#include "server/realm.h"

namespace quorvale::server {

// What coins buy: things to wear, the badge, tries at the code event, and the pet of the limited offer.
class CoinShop : public platform::Owner {
public:
    explicit CoinShop(Realm& realm);

private:
    void buyItem(Member& member, Unread, const ItemCode& code);
    void buyBadge(Member& member, const ItemCode& code);
    void buyTries(Member& member, std::int32_t tries);

    // These three only inside a transaction.
    void sell(const PlayerId& player, const ItemCode& code, std::optional<std::int64_t> price);
    void charge(const PlayerId& player, std::optional<std::int64_t> price);
    void setLimitedStock(std::int64_t left);

    EventRecord eventRecord() const;
    void answer(Member& member, const platform::Result<>& sold, const Bundle& goods);

    Realm& realm_;
    const platform::Json& prices_;
    const platform::Json& limited_offer_;
};

}  // namespace quorvale::server
