/*
 * Converts auctions and lotteries between their structs and flat JSON records. parse is lenient:
 * an auction's missing texts and highest bid become empty or 0, while optional fields stay unset.
 * toJson writes the same keys back. The amounts per player have no object of their own in the
 * record; they lie among the other fields, under a key made of a fixed prefix and the player id.
 */
#include "common/auction_records.h"

#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::boolField;
using platform::integerField;
using platform::Json;
using platform::textField;

constexpr const char* kAuctionId = "auctionid";
constexpr const char* kCreatorName = "creatorname";
constexpr const char* kItem = "item";
constexpr const char* kHighestBid = "highestbet";
// Shared by both records with different contents: the time left, as text, in an auction, and the
// day, as a number, in a lottery.
constexpr const char* kEndTime = "endtime";
constexpr const char* kEnded = "ended";
constexpr const char* kBestBidder = "betguyid";
constexpr const char* kBestBidderName = "betguyname";
constexpr const char* kWinners = "winners";
constexpr const char* kAmount = "amount";
constexpr const char* kItems = "items";
constexpr const char* kTotalTickets = "totaltickets";
// Each is followed by a player id.
constexpr std::string_view kTotalOf = "betguyfb";
constexpr std::string_view kTicketsOf = "ticketguyfb";

AmountsByPlayer readAmounts(const Json& record, std::string_view prefix) {
    AmountsByPlayer amounts;
    for (const auto& entry : record.items()) {
        // With kTicketsOf, the key "ticketguyfb42" holding 5 gives amounts["42"] = 5. A key with
        // the prefix but no integer is passed over. No fixed key may begin with a prefix:
        // "betguyid" and "betguyname" part from "betguyfb" at the seventh letter.
        const auto amount = entry.key().starts_with(prefix) ? integerField(record, entry.key()) : std::nullopt;
        if (amount) amounts[entry.key().substr(prefix.size())] = *amount;
    }
    return amounts;
}

void writeAmounts(Json& record, std::string_view prefix, const AmountsByPlayer& amounts) {
    for (const auto& [player, amount] : amounts) record[platform::concat(prefix, player)] = amount;
}

template <typename T>
void writeIfPresent(Json& record, const char* key, const std::optional<T>& value) {
    // An unset value leaves its key out, so that reading the record again gives unset and not
    // false or 0.
    if (value) record[key] = *value;
}

}  // namespace

AuctionRecord AuctionRecord::parse(const Json& record) {
    return {.id = textField(record, kAuctionId).value_or(""),
            .creator_name = textField(record, kCreatorName).value_or(""),
            .item = textField(record, kItem).value_or(""),
            .highest_bid = integerField(record, kHighestBid).value_or(0),
            .time_left = textField(record, kEndTime).value_or(""),
            .ended = boolField(record, kEnded),
            .best_bidder = textField(record, kBestBidder).value_or(""),
            .best_bidder_name = textField(record, kBestBidderName).value_or(""),
            .totals = readAmounts(record, kTotalOf)};
}

Json AuctionRecord::toJson() const {
    Json record{{kAuctionId, id},
                {kCreatorName, creator_name},
                {kItem, item},
                {kHighestBid, highest_bid},
                {kEndTime, time_left},
                {kBestBidder, best_bidder},
                {kBestBidderName, best_bidder_name}};
    writeIfPresent(record, kEnded, ended);
    writeAmounts(record, kTotalOf, totals);
    return record;
}

LotteryRecord LotteryRecord::parse(const Json& record) {
    LotteryRecord lottery{.day = integerField(record, kEndTime),
                          .ended = boolField(record, kEnded),
                          .amount = integerField(record, kAmount),
                          .items = platform::textsField(record, kItems),
                          .total_tickets = integerField(record, kTotalTickets),
                          .tickets = readAmounts(record, kTicketsOf)};
    for (const std::string& entry : platform::textsField(record, kWinners)) {
        const std::size_t cut = entry.find(';');
        // "42;Ann" gives the id 42 and the name Ann. The first semicolon cuts, so a name may hold
        // more of them but an id none. Without one, the whole entry is the id.
        lottery.winners.push_back({entry.substr(0, cut), cut == entry.npos ? "" : entry.substr(cut + 1)});
    }
    return lottery;
}

Json LotteryRecord::toJson() const {
    // Items and winners are written even when empty, unlike the optional fields below.
    Json record{{kItems, items}, {kWinners, Json::array()}};
    for (const Winner& winner : winners) record[kWinners].push_back(winner.id + ';' + winner.name);
    writeIfPresent(record, kEndTime, day);
    writeIfPresent(record, kEnded, ended);
    writeIfPresent(record, kAmount, amount);
    writeIfPresent(record, kTotalTickets, total_tickets);
    writeAmounts(record, kTicketsOf, tickets);
    return record;
}

}  // namespace quorvale
