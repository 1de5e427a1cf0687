/*
 * Checks the server's books and outfits against rules that should hold after any action, and
 * throws at the first that doesn't. checkBooks reads the holdings once, compares them with what
 * auctions and the event account for, and notes which mints have changed since the check before.
 * To watch a single message, call noteMints, let the server handle it, then call checkMintsAfter.
 */
#include "simulation/audit.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/messages/auctions.h"
#include "common/messages/city_trade.h"
#include "common/messages/offers.h"
#include "common/messages/shops.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/database.h"
#include "server/lobby/auction.h"
#include "server/wardrobe.h"

namespace quorvale::test {
namespace {

using platform::concat;

// A type belongs here only if handling it leaves the mints as they were.
constexpr std::array kMovingMessages{msg::kGiveTo,  msg::kBid,           msg::kStore,
                                     msg::kTakeOut, msg::offer::kAction, msg::kCityTrade};
// checkReply looks for this wording, so it has to match what the server sends when a rule throws.
constexpr std::string_view kApology = "The server couldn't do that";

template <typename... Pieces>
void require(bool holds, const Pieces&... complaint) {
    if (!holds) throw std::runtime_error(concat(complaint...));
}

// "" if the two agree.
std::string differences(std::map<std::string, std::int64_t> actual, const std::map<std::string, std::int64_t>& due) {
    for (const auto& [key, count] : due) actual[key] -= count;
    std::string text;
    for (const auto& [key, surplus] : actual) {
        if (surplus != 0) text += concat(' ', key, " is off by ", surplus, ';');
    }
    return text;
}

}  // namespace

Audit::Audit(TestServer& server) : server_(server) {
    // SQLite counts changes per connection, so the count starts again with a restarted server.
    // Without the reset, a new count that happened to equal the old one would skip a check.
    server.stopped.connect(*this, [this] { writes_checked_ = -1; });
}

void Audit::checkBooks() {
    if (!server_.running()) return;
    const std::int64_t writes = server_.realm().store.database().integer("SELECT total_changes()");
    // Stores the new count while comparing the old. On this return mints_changed_ stays as it was.
    if (std::exchange(writes_checked_, writes) == writes) return;

    const Holdings holdings = server_.holdings();
    Holdings sums;
    Holdings escrows;
    Holdings mints;
    for (const auto& [key, count] : holdings) {
        require(count > 0 || key.starts_with("mint/"), key, " is ", count);
        // The asset is what follows the last slash: vault/Mira/afro counts towards afro. Mints may
        // go below zero, which is how an asset can add up to nothing.
        sums[key.substr(key.rfind('/') + 1)] += count;
        if (key.starts_with("mint/")) mints[key] = count;
        if (key.starts_with("escrow/")) escrows[key] = count;
    }
    // Compared before mints_ is replaced, or there would be no difference to see.
    mints_changed_ = differences(mints, mints_);
    mints_ = std::move(mints);
    // Comes before the comparison below, which knows of auctions only.
    takeOutEventPrizes(escrows);
    const std::string wrong = differences(sums, {}) + differences(escrows, auctionEscrows());
    require(wrong.empty(), "the books don't add up:", wrong);
    checkOutfits(holdings);
}

// A place that was freed by deleting its winner may be left without a prize, so this is a bound.
void Audit::takeOutEventPrizes(Holdings& escrows) {
    const auto event = EventRecord::parse(server_.realm().store.get(table::kEvents, table::kEventKey).value());
    const auto free_places = std::ranges::count_if(event.winners, [](const auto& winner) { return !winner.id; });
    for (const auto& item : {event.item, event.second_item}) {
        if (!item) continue;
        std::int64_t& held = escrows["escrow/code event/" + *item];
        // With two free places and a count of 1, up to 2 are taken off: 1 held leaves 0, while 3
        // held leaves 1, which is then reported.
        held -= std::min<std::int64_t>(held, free_places * std::stoll(event.count.value()));
    }
}

// Works out from the auction records what their escrows should hold. Once an auction has ended,
// the best bidder is due the item and the others their coins: with 300 from the best and 200 from
// another, both still owed, that makes one item and 200 $coins.
Audit::Holdings Audit::auctionEscrows() {
    const server::Store& store = server_.realm().store;
    Holdings held;
    for (const std::string& id : store.keys("auctions")) {
        const auto auction = server::Auction::parse(*store.get("auctions", id));
        const std::string escrow = concat("escrow/auction:", id, '/');
        const PlayerId& best = auction.record.best_bidder;
        if (!auction.creator.empty() && (!auction.ended() || auction.owes(best)))
            held[escrow + auction.record.item] = 1;
        for (const auto& [bidder, total] : auction.record.totals) {
            if (auction.owes(bidder) && !(auction.ended() && bidder == best)) held[escrow + "$coins"] += total;
        }
    }
    return held;
}

void Audit::checkOutfits(const Holdings& holdings) {
    server::Realm& realm = server_.realm();
    const auto& wardrobe = realm.rule<server::Wardrobe>();
    for (const PlayerId& player : realm.store.database().column("SELECT id FROM players")) {
        const Outfit outfit = wardrobe.outfit(player);
        // Counts up to kNone, so that has to stay behind all the real slots.
        for (int number = 0; number < static_cast<int>(Slot::kNone); ++number) {
            const Slot slot{number};
            const ItemCode item = isOutfitSlot(slot) ? outfit[slot] : wardrobe.worn(player, slot);
            // Being listed is enough, since checkBooks has already refused any count outside a
            // mint that isn't above zero.
            require(item.empty() || holdings.contains(concat("vault/", player, '/', item)), player, " wears ", item,
                    " and owns none");
        }
    }
}

void Audit::checkReply(std::string_view frame) const {
    require(!platform::contains(frame, kApology), "a rule has thrown: ", frame);
}

bool Audit::onlyMovesGoods(const platform::Message& message) {
    return std::ranges::count(kMovingMessages, message.type) > 0;
}

void Audit::noteMints() {
    checkBooks();
    // Forgets the changes made so far, so that checkMintsAfter sees those that come later. If
    // nothing is written in between, this stays empty and the check passes.
    mints_changed_ = "";
}

void Audit::checkMintsAfter(std::string_view frame) {
    checkBooks();
    require(mints_changed_.empty(), frame, " touched a mint:", mints_changed_);
}

}  // namespace quorvale::test
