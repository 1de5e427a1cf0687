#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/auction_records.h"
#include "server/realm.h"

namespace quorvale::server {

// One auction as the server keeps it, and every way in which its goods move. The item and all bids lie in its escrow
// until they are paid out; the house's item is made only when it is won. Changes are for inside Realm::transact.
struct Auction {
    AuctionRecord record;
    PlayerId creator;  // "" for the house.
    std::int64_t ends_at = 0;
    std::vector<PlayerId> paid;

    static Auction parse(const platform::Json& stored);
    platform::Json toJson() const;

    bool ended() const { return record.ended.value_or(false); }
    bool hasBids() const { return !record.best_bidder.empty(); }
    bool owes(const PlayerId& bidder) const;
    bool owesAnyone() const { return paid.size() < record.totals.size(); }
    Account escrow() const { return Account::escrow("auction:" + record.id); }

    // Adds to the bidder's total, which must come out on top.
    void bid(Ledger& ledger, const PlayerRecord& bidder, std::int64_t amount);
    // The creator gets the price, or the item back.
    void end(Ledger& ledger);
    // The item for the best bidder, the coins back for any other; once.
    void pay(Ledger& ledger, const PlayerId& bidder);
};

}  // namespace quorvale::server
