/*
 * Pushes one input through the parsers of the game's lists, records and encodings. Some results
 * are written out and read again, and a difference aborts; others are dropped, so that just a
 * crash would show. Input that is also JSON goes on to the record parsers and the map builder.
 */
#include <string>

#include "common/auction_records.h"
#include "common/city_map.h"
#include "common/city_player.h"
#include "common/city_trade.h"
#include "common/coloured_name.h"
#include "common/event_code_hash.h"
#include "common/guild_record.h"
#include "common/item_lists.h"
#include "common/leaderboard_entry.h"
#include "common/offers.h"
#include "common/online_player_entry.h"
#include "common/outfit.h"
#include "common/poll_record.h"
#include "common/records.h"
#include "common/shop_records.h"
#include "common/trade_log_entry.h"
#include "fuzz.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale::fuzz {
namespace {

template <typename T>
std::string formatted(const T& value) {
    return value.format();
}

// Lets parsers that may refuse their input go through the same comparison as those that return a
// plain value. Overload resolution prefers this one for an optional, which has no format() of its
// own.
template <typename T>
std::string formatted(const std::optional<T>& value) {
    return value ? value->format() : "";
}

// Whatever a reader makes of the input, writing that down and reading it again changes nothing more.
template <typename... Formats>
void readAndWrite(std::string_view input) {
    // Compares texts, not values, and not with the input itself: a parser may tidy what it reads,
    // but the tidied text must then come back unchanged.
    const auto settles = [](const std::string& written, auto parse) { return formatted(parse(written)) == written; };
    (require(settles(formatted(Formats::parse(input)), Formats::parse), typeid(Formats).name()), ...);
}

void readItemLists(std::string_view input) {
    const std::vector<ItemCount> listed = parseItemCountList(input);
    const std::vector<ItemCount> owned = parsePlayerItemsText(input);
    require(parseItemCountList(formatItemCountList(listed)) == listed, "an item list reads back");
    require(parsePlayerItemsText(formatPlayerItemsText(owned)) == owned, "a player's items read back");
    // A list that the strict parser refuses adds no entries, so it passes.
    for (const auto& entries : {listed, owned, entriesOf(parseItemCountListStrictly(input).value_or(ItemCounts{}))}) {
        for (const ItemCount& entry : entries) {
            require(entry.count >= 0 && entry.count <= kLargestListedCount, "a count is in range");
        }
    }
}

template <typename... Records>
void readRecords(const platform::Json& record) {
    (Records::parse(record), ...);
}

}  // namespace

void tryInput(std::string_view input) {
    readItemLists(input);
    readAndWrite<OutfitString, OnlinePlayerEntry, CityAction, ColouredName, TradeLogDetail, OfferListEntry>(input);
    TradeLogEntry::parse(input);
    CityTradeEntry::parse(input);
    parseLeaderboard(input);
    eventCodeHash(input);
    require(platform::percentDecode(platform::percentEncode(input)) == input, "percent-encoding reads back");
    require(platform::base64Decode(platform::base64Encode(input)) == input, "base 64 reads back");
    // The raw input, unlike the encoders' output above, may be malformed for the decoders.
    platform::percentDecode(input);
    platform::base64Decode(input);

    if (const auto record = platform::parseJson(input)) {
        readRecords<PlayerRecord, PlayersAllRecord, ConfigRecord, EventRecord, AuctionRecord, LotteryRecord,
                    PaidCatalogRecord, StorageRecord, GuildRecord, PollRecord>(*record);
        buildMap(CityMapRecord::parse(*record), "quorvale");
    }
}

}  // namespace quorvale::fuzz
