/*
 * Runs the auction house: it takes players' requests to start, bid and claim, keeps the auctions
 * in the store, and moves them on by one timer. Bids and claims load the auction afresh inside
 * tryFor, which answers a refusal with a message. keepTime ends what is due, pays out and removes
 * what was not claimed in time, restocks the house lots and sets the alarm for the next due
 * moment. The stored ended flag is set there, so until then the clock alone tells that an auction
 * is over.
 */
#include "server/lobby/auctions.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "common/catalogue.h"
#include "common/messages/auctions.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

constexpr std::string_view kTable = "auctions";
constexpr std::int64_t kClaimTime = kWeek;
// For which an auction without bids is kept, so that whoever watched it sees that it has ended.
constexpr std::int64_t kUnsoldTime = kHour;
// The game lists 50, and some of them must be left for the ended ones.
constexpr int kMostRunning = 40;
constexpr int kMostRunningPerPlayer = 3;
// However fast auctions end, no more of the ended ones are kept than the game lists, so that neither the list nor the
// start of an auction reads thousands.
constexpr std::size_t kMostKeptEnded = 50;

// A minute that has begun counts in full.
std::string timeLeftText(std::int64_t seconds) {
    // Adding 59 seconds rounds up: 61 seconds become 120 and read as 2 minutes, while 60 become
    // 119 and stay at 1.
    return hoursAndMinutesText(std::max<std::int64_t>(seconds, 0) + kMinute - 1);
}

// When it ends or, once it has, is forgotten.
std::int64_t dueAt(const Auction& auction) {
    if (!auction.ended()) return auction.ends_at;
    return auction.ends_at + (auction.hasBids() ? kClaimTime : kUnsoldTime);
}

}  // namespace

Auctions::Auctions(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kCreateAuction, *this, &Auctions::create);
    realm.lobby.routes.on(msg::kBid, *this, &Auctions::bid);
    realm.lobby.routes.on(msg::kClaimAuction, *this, &Auctions::claim);
    // The record is worded afresh at every read, so there is nothing to bring up to date.
    realm.lobby.routes.on(msg::kUpdateAuction, *this,
                          [](Member& member, const std::string&) { member.send(msg::kAuctionUpdated); });

    realm.tables.publish(table::kAuctions, [this](const PlayerId&, const std::string& id) -> std::optional<Json> {
        // Asked first because load throws a Refusal for an unknown id, and there is no tryFor
        // around it here.
        if (!realm_.store.has(kTable, id)) return std::nullopt;
        return std::make_optional(published(load(id)));
    });
    realm.tables.publishIndex(table::kAuctions, table::kHighestBidIndex,
                              [this](const auto&, int limit) { return list(limit); });
    // Auctions that came due before this rule was installed are settled now, and the first alarm
    // is set.
    keepTime();
}

void Auctions::create(Member& member, const ItemCode& item, const std::string& minimum, const std::string& minutes) {
    const PlayerId& player = member.player();
    // Text that is no amount becomes 0, which the checks below refuse.
    const std::int64_t least = platform::parseAmount(minimum).value_or(0);
    const std::int64_t length = platform::parseAmount(minutes).value_or(0);
    const bool started = tryFor(member, [&] {
        const PlayerRecord creator = realm_.players.find(player).value();
        if (!creator.in_guild) throw Refusal{"Only members of a guild can start an auction."};
        std::vector<Auction> running = all();
        std::erase_if(running, std::mem_fn(&Auction::ended));
        if (isBlackListed(item)) throw Refusal{refusal::kBlackListed};
        if (const auto held = realm_.rule<Welcome>().whyHeld(player)) throw Refusal{*held};
        if (least < 1 || least > INT32_MAX) throw Refusal{"Name a minimum bet."};
        if (length < 1 || length > kLongestAuctionMinutes) {
            throw Refusal{concat("An auction lasts from 1 to ", kLongestAuctionMinutes, " minutes.")};
        }
        if (std::ssize(running) >= kMostRunning) throw Refusal{"The auction house is full. Try again later."};
        if (std::ranges::count(running, player, &Auction::creator) >= kMostRunningPerPlayer) {
            throw Refusal{concat("You can run ", kMostRunningPerPlayer, " auctions at a time.")};
        }
        const Auction auction = open(player, plainName(creator.name.value_or("")), item, least, length);
        // The escrow is named after the auction's id, so the auction is opened first. If the
        // player lacks the item, move refuses and the transaction takes the saved auction back.
        realm_.ledger.move(Account::of(player), auction.escrow(), item, 1);
    });
    if (!started) return;
    member.send(msg::kAuctionUpdated);
    member.send(msg::kAlert, "Your auction has started.");
    realm_.refresh(player);
    // The new auction may end before the alarm that is set now.
    keepTime();
}

void Auctions::bid(Member& member, const std::string& id, const std::string& amount) {
    Auction auction;
    const bool placed = tryFor(member, [&] {
        auction = load(id);
        // The timer may not have set the ended flag yet, and Auction::bid looks at that flag
        // alone.
        if (realm_.clock.unixTime() >= auction.ends_at) throw Refusal{refusal::kAuctionEnded};
        if (const auto held = realm_.rule<Welcome>().whyHeld(member.player())) throw Refusal{*held};
        auction.bid(realm_.ledger, *realm_.players.find(member.player()), platform::parseAmount(amount).value_or(0));
        save(auction);
    });
    if (!placed) return;
    member.send(msg::kAuctionUpdated, msg::kHighestBid, platform::toInt32(auction.record.highest_bid),
                auction.record.best_bidder_name);
    realm_.refresh(member.player());
}

void Auctions::claim(Member& member, const std::string& id) {
    const PlayerId& player = member.player();
    Auction auction;
    const bool paid = tryFor(member, [&] {
        auction = load(id);
        auction.pay(realm_.ledger, player);
        // Stored together with the payment, so that a second claim finds the bidder in paid and is
        // refused.
        save(auction);
    });
    if (!paid) return;
    member.send(msg::kAuctionUpdated);
    if (player == auction.record.best_bidder) {
        member.send(msg::kItemGiven, auction.record.item, 1);
    } else {
        member.send(msg::kAlert, concat("You got your ", auction.record.totals.at(player), " coins back."));
    }
    realm_.refresh(player);
}

// Runs the work as one transaction and tells whether it went through. On a refusal the client
// still gets kAuctionUpdated, then the reason as an alert, so callers simply return.
bool Auctions::tryFor(Member& member, const std::function<void()>& work) {
    const auto done = realm_.transact(work);
    if (done) return true;
    member.send(msg::kAuctionUpdated);
    member.send(msg::kAlert, done.error().text);
    return false;
}

void Auctions::keepTime() {
    const std::int64_t now = realm_.clock.unixTime();
    for (const Auction& auction : all()) {
        // Each auction takes one step in this loop: one that has just been finished is not
        // forgotten here as well, even if its time to be claimed is over too. It then counts as
        // overdue below, which brings the next pass within a minute.
        if (dueAt(auction) <= now) auction.ended() ? forget(auction) : finish(auction);
    }
    forgetAllButTheLatestEnded();
    stockHouse();

    std::int64_t wait = kClaimTime;
    // What is still overdue could not be written, and is tried again.
    for (const Auction& auction : all()) wait = std::min(wait, dueAt(auction) > now ? dueAt(auction) - now : kMinute);
    // create calls this too, so an alarm may still be pending; without the cancelling, each such
    // call would add another chain of them.
    alarm_.cancelAll();
    realm_.clock.after(alarm_, std::chrono::seconds(wait), [this] { keepTime(); });
}

void Auctions::finish(Auction auction) {
    // If this fails, the stored auction is still running and the next pass tries again.
    const auto done = realm_.transact([&] {
        auction.end(realm_.ledger);
        save(auction);
    });
    if (!done || auction.creator.empty()) return;
    const std::string result =
        auction.hasBids() ? concat("sold for ", auction.record.highest_bid, " coins") : "came back to you: nobody bid";
    realm_.lobby.sendTo(
        auction.creator,
        platform::Message::of(msg::kAlert, concat("Your ", itemName(auction.record.item), ' ', result, '.')));
    realm_.refresh(auction.creator);
}

void Auctions::forget(Auction auction) {
    const auto done = realm_.transact([&] {
        for (const auto& [bidder, total] : auction.record.totals) {
            // pay adds to paid and leaves totals alone, so the loop can go on over them. The
            // winner gets the item here and the others their coins, before the record of who is
            // owed is erased.
            if (auction.owes(bidder)) auction.pay(realm_.ledger, bidder);
        }
        realm_.store.erase(kTable, auction.record.id);
    });
    if (!done) return;
    for (const auto& [bidder, total] : auction.record.totals) realm_.refresh(bidder);
}

// The older ones are settled as if their time to be claimed had run out.
void Auctions::forgetAllButTheLatestEnded() {
    std::vector<Auction> ended = all();
    std::erase_if(ended, [](const Auction& auction) { return !auction.ended(); });
    if (ended.size() <= kMostKeptEnded) return;
    // Latest first: of 53 ended auctions, the 3 that ended longest ago are forgotten.
    std::ranges::stable_sort(ended, std::greater{}, &Auction::ends_at);
    std::for_each(ended.begin() + static_cast<std::ptrdiff_t>(kMostKeptEnded), ended.end(),
                  [this](const Auction& auction) { forget(auction); });
}

// Each of the world's house lots is always up for auction.
void Auctions::stockHouse() {
    // keepTime has finished what was due before this is read, so a lot that just ended is opened
    // again in the same pass.
    const std::vector<Auction> auctions = all();
    const auto stocked = realm_.transact([&] {
        for (const Json& lot : realm_.data("auctions").at("house")) {
            const ItemCode item = lot.at("item");
            const bool is_running = std::ranges::any_of(auctions, [&](const Auction& auction) {
                return auction.creator.empty() && !auction.ended() && auction.record.item == item;
            });
            if (!is_running) open("", std::string(kHouseName), item, lot.at("minimum"), lot.at("minutes"));
        }
    });
    if (!stocked) platform::logWarning("the house auctions can't be started: ", stocked.error().text);
}

Auction Auctions::open(const PlayerId& creator, std::string creator_name, const ItemCode& item, std::int64_t minimum,
                       std::int64_t minutes) {
    // The minimum stands in as highest_bid. With no best_bidder named, hasBids is still false.
    const AuctionRecord record{.id = concat(realm_.store.nextNumber(kTable)),
                               .creator_name = std::move(creator_name),
                               .item = item,
                               .highest_bid = minimum,
                               .ended = false};
    // No goods move here: create puts a player's item in escrow, and the house's comes from its
    // mint when pay is called.
    const Auction auction{record, creator, realm_.clock.unixTime() + minutes * kMinute};
    save(auction);
    return auction;
}

std::vector<Auction> Auctions::all() const {
    std::vector<Auction> auctions;
    for (const std::string& id : realm_.store.keys(kTable)) auctions.push_back(load(id));
    return auctions;
}

Auction Auctions::load(const std::string& id) const {
    const std::optional<Json> stored = realm_.store.get(kTable, id);
    if (!stored) throw Refusal{"There is no such auction."};
    return Auction::parse(*stored);
}

void Auctions::save(const Auction& auction) {
    realm_.store.put(kTable, auction.record.id, auction.toJson());
}

Json Auctions::published(const Auction& auction) const {
    // The copy takes time_left, which is true only for the moment of this answer and is not saved.
    AuctionRecord record = auction.record;
    record.time_left = timeLeftText(auction.ends_at - realm_.clock.unixTime());
    Json json = record.toJson();
    json["key"] = record.id;
    return json;
}

// The running ones by their best bid, then the ended ones, latest first. The list is cut short, so those with
// something to claim go before the settled ones.
Json Auctions::list(int limit) const {
    std::vector<Auction> auctions = all();
    std::ranges::stable_sort(auctions, {}, [](const Auction& auction) {
        if (!auction.ended()) return std::tuple(false, false, -auction.record.highest_bid);
        // false sorts before true, and the minus signs bring bigger numbers to the front. An
        // unsold auction has no totals, so it counts as settled.
        return std::tuple(true, !auction.owesAnyone(), -auction.ends_at);
    });
    Json records = Json::array();
    for (const Auction& auction : auctions) {
        if (std::ssize(records) < limit) records.push_back(published(auction));
    }
    return records;
}

}  // namespace quorvale::server
