/*
 * Holds the rules of one auction: who may bid, what a bid must reach, and where the goods go at
 * the end. Its functions change this object and the ledger together, so the caller has to save the
 * object in the same transaction, or drop it after a refusal. Bidding adds to totals, end settles
 * the creator's side, and pay then settles each bidder once.
 */
#include "server/lobby/auction.h"

#include <algorithm>

#include "common/refusals.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {

using platform::concat;

Account house() {
    return Account::mint("house auctions");
}

}  // namespace

Auction Auction::parse(const platform::Json& stored) {
    return {AuctionRecord::parse(platform::field(stored, "record")),
            platform::textField(stored, "creator").value_or(""), platform::integerField(stored, "ends_at").value_or(0),
            platform::textsField(stored, "paid")};
}

platform::Json Auction::toJson() const {
    return {{"record", record.toJson()}, {"creator", creator}, {"ends_at", ends_at}, {"paid", paid}};
}

bool Auction::owes(const PlayerId& bidder) const {
    return record.totals.contains(bidder) && std::ranges::find(paid, bidder) == paid.end();
}

void Auction::bid(Ledger& ledger, const PlayerRecord& bidder, std::int64_t amount) {
    if (ended()) throw Refusal{refusal::kAuctionEnded};
    if (bidder.id == creator) throw Refusal{"You can't bid in your own auction."};
    // This makes an entry even if the bid is then refused, and owes would count it as a claim if
    // it were saved.
    std::int64_t& total = record.totals[bidder.id];
    // highest_bid starts as the minimum, which a first bid need only equal. With a best bid of
    // 100, someone who already has 30 in must add 71.
    const std::int64_t least = record.highest_bid - total + (hasBids() ? 1 : 0);
    if (amount < least) throw Refusal{concat("Add at least ", least, " to make the best bid.")};
    // The reply carries the total in 32 bits.
    if (amount > INT32_MAX - total) throw Refusal{"That bid is too large."};

    ledger.move(Account::of(bidder.id), escrow(), Currency::kCoins, amount);
    record.highest_bid = total += amount;
    record.best_bidder = bidder.id;
    record.best_bidder_name = plainName(bidder.name.value_or(""));
}

void Auction::end(Ledger& ledger) {
    record.ended = true;
    if (hasBids()) {
        // Just the price leaves; the coins of those who were outbid stay in escrow until pay.
        ledger.move(escrow(), creator.empty() ? house() : Account::of(creator), Currency::kCoins, record.highest_bid);
    } else if (!creator.empty()) {
        ledger.move(escrow(), Account::of(creator), record.item, 1);
    }
}

void Auction::pay(Ledger& ledger, const PlayerId& bidder) {
    if (!ended()) throw Refusal{"This auction is still running."};
    if (!owes(bidder)) throw Refusal{"You have nothing left to claim from this auction."};
    paid.push_back(bidder);
    if (bidder == record.best_bidder) {
        ledger.move(creator.empty() ? house() : escrow(), Account::of(bidder), record.item, 1);
    } else {
        ledger.move(escrow(), Account::of(bidder), Currency::kCoins, record.totals.at(bidder));
    }
}

}  // namespace quorvale::server
