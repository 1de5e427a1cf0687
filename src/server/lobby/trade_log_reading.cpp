/*
 * Answers requests for a player's latest trades and for the details of a single one. Both go
 * through mayRead() below, which lets players see their own trades and staff see everyone's. The
 * list is cut twice to fit a message: in the number of trades, and in the items shown of each
 * side.
 */
#include "server/lobby/trade_log_reading.h"

#include <algorithm>

#include "common/messages/offers.h"
#include "common/refusals.h"
#include "platform/string_tools.h"
#include "server/calendar.h"
#include "server/trade_log.h"

namespace quorvale::server {
namespace {

constexpr std::size_t kMostEntries = 100;

// Tells the trade from the player's side, with the other one's name. The buyer's entry puts what
// was sold first and what was paid second; the seller's turns them round. Whoever isn't the buyer
// is taken for the seller, so the player must be one of the two.
std::string entryText(const LoggedTrade& trade, const PlayerId& player) {
    TradeLogEntry entry = trade.players.buyer == player
                              ? TradeLogEntry{trade.id, trade.sold, trade.paid, trade.players.seller_name}
                              : TradeLogEntry{trade.id, trade.paid, trade.sold, trade.players.buyer_name};
    // A trade in the city may be of any length, and a message may not.
    for (std::vector<ItemCount>* items : {&entry.got.items, &entry.gave.items}) {
        // The smaller number is needed because resize() would otherwise fill a short list up with
        // blank items.
        items->resize(std::min(items->size(), TradeLogEntry::kShownItems));
    }
    return entry.format();
}

}  // namespace

TradeLogReading::TradeLogReading(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kTradeLog, *this, &TradeLogReading::sendLog);
    realm.lobby.routes.on(msg::kTradeDetail, *this, &TradeLogReading::sendDetail);
}

void TradeLogReading::sendLog(Member& reader, const std::optional<PlayerId>& searched) {
    const PlayerId player = searched ? PlayerId(platform::trim(*searched)) : reader.player();
    // Comes before the lookup, so a reader without the right gets the same answer whether or not
    // the player exists.
    if (!mayRead(reader, player)) return reader.send(msg::kTradeLog, "", "");
    const std::optional<PlayerRecord> record = realm_.players.find(player);
    if (!record) return reader.send(msg::kTradeLog, "", "No such player");
    // This is the reader's own check on how much is read, not the method below. It is given the
    // number of trades before they are loaded.
    if (!reader.mayRead(tradeCountOf(realm_.store, record->id, kMostEntries))) {
        reader.send(msg::kAlert, refusal::kTooMuchAtOnce);
        return reader.send(msg::kTradeLog, "", "");
    }

    std::vector<std::string> entries;
    for (const LoggedTrade& trade : latestTradesOf(realm_.store, record->id, kMostEntries)) {
        entries.push_back(entryText(trade, record->id));
    }
    // The name goes along only with a search; a reader's own log comes without one.
    reader.send(msg::kTradeLog, platform::join(entries, std::string(1, TradeLogEntry::kSeparator)),
                searched ? plainName(record->name.value_or("")) : "");
}

void TradeLogReading::sendDetail(Member& reader, const std::string& entry_id) {
    const std::optional<LoggedTrade> trade = findLoggedTrade(realm_.store, entry_id);
    // Either side of the trade opens it. An unknown entry and one the reader may not see get the
    // same empty reply.
    if (!trade || !(mayRead(reader, trade->players.buyer) || mayRead(reader, trade->players.seller))) {
        return reader.send(msg::kTradeDetail, "", "");
    }
    reader.send(msg::kTradeDetail, utcText(trade->unix_time, "%F %R UTC"), trade->players.format());
}

bool TradeLogReading::mayRead(const Member& reader, const PlayerId& player) const {
    // The role is looked up only for somebody else's log, and afresh each time, so a change of
    // role counts from the next request.
    return reader.player() == player || isStaff(realm_.players.find(reader.player()).value().role);
}

}  // namespace quorvale::server
