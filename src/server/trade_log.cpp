/*
 * Checks what two players give each other, moves it through the ledger in both directions and logs
 * the trade. Each trade is stored once under its id, and an index entry for each of the two
 * players points to it; the readers go from a player's last index keys to the trades. swapAndLog
 * runs whyNotGiven on both sides before anything moves. It opens no transaction itself and relies
 * on the caller's to undo a swap that a later Refusal stops.
 */
#include "server/trade_log.h"

#include "common/catalogue.h"
#include "common/refusals.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

constexpr std::string_view kTrades = "trades";
// Keyed "<player>:<padded number>", so that a player's keys lie together and in the order of the trades.
constexpr std::string_view kTradesByPlayer = "trades_by_player";
// Enough for any unsigned 64-bit number. A number with more digits would make the subtraction in
// writeLog wrap around.
constexpr std::size_t kNumberWidth = 20;

// Moves one direction of the swap. Amounts of zero are skipped here, and whyNotGiven has already
// refused items with a count below 1.
void give(Ledger& ledger, const TradeSide& giver, const PlayerId& receiver) {
    const Account from = Account::of(giver.player);
    const Account to = Account::of(receiver);
    for (const auto& [code, count] : giver.items) ledger.move(from, to, code, count);
    if (giver.coins > 0) ledger.move(from, to, Currency::kCoins, giver.coins);
    if (giver.green_cash > 0) ledger.move(from, to, Currency::kGreenCash, giver.green_cash);
}

std::string goodsText(const TradeSide& side) {
    return TradeLogEntry::Goods{entriesOf(side.items), side.coins, side.green_cash}.format();
}

// Throws for a player without a record. writeLog calls this after the goods have moved, so the
// Refusal has to undo the moves as well.
std::string nameOf(const Realm& realm, const PlayerId& player) {
    const std::optional<PlayerRecord> record = realm.players.find(player);
    if (!record) throw Refusal{refusal::kNoSuchPlayer};
    return plainName(record->name.value_or(std::string(kUnregisteredName)));
}

void writeLog(Realm& realm, const TradeSide& seller, const TradeSide& buyer) {
    const std::string number = concat(realm.store.nextNumber(kTrades));
    const std::string id = concat('#', number);
    const TradeLogDetail players{buyer.player, seller.player, nameOf(realm, buyer.player),
                                 nameOf(realm, seller.player)};
    realm.store.put(kTrades, id,
                    {{"time", realm.clock.unixTime()},
                     {"players", players.format()},
                     {"sold", goodsText(seller)},
                     {"paid", goodsText(buyer)}});
    // Number 12 gets 18 zeros in front. Without them "12" would sort before "9", and the last keys
    // would not be the newest trades.
    const std::string padding(kNumberWidth - number.size(), '0');
    for (const PlayerId& player : {seller.player, buyer.player}) {
        realm.store.put(kTradesByPlayer, concat(player, ':', padding, number), {{"id", id}});
    }
}

}  // namespace

std::optional<std::string> whyNotGiven(const Realm& realm, const TradeSide& side) {
    const Account vault = Account::of(side.player);
    // A side that gives nothing skips the welcome's hold, so a held account can still receive.
    // Negative amounts don't count as giving, but are refused further down.
    const bool gives = !side.items.empty() || side.coins > 0 || side.green_cash > 0;
    if (gives) {
        if (auto held = realm.rule<Welcome>().whyHeld(side.player)) return held;
    }
    bool kept = false;
    for (const auto& [code, count] : side.items) {
        if (isBlackListed(code)) return refusal::kBlackListed;
        if (count < 1) return "The amount must be at least 1.";
        if (realm.ledger.count(vault, code) < count) return "You don't own that item anymore!";
        // Only noted for now, so that a missing item or too few coins is reported first. Owning 5
        // with 2 passable, a player who offers 3 owns enough but may not pass them on.
        kept = kept || realm.ledger.passable(vault, code) < count;
    }
    // Must come before the comparisons below, which a negative amount would pass.
    if (side.coins < 0 || side.green_cash < 0) return "The amount can't be negative.";
    if (realm.ledger.count(vault, Currency::kCoins) < side.coins) return "You dont have enough coins!";
    if (realm.ledger.count(vault, Currency::kGreenCash) < side.green_cash) return "You don't have enough green cash!";
    kept = kept || realm.ledger.passable(vault, Currency::kCoins) < side.coins ||
           realm.ledger.passable(vault, Currency::kGreenCash) < side.green_cash;
    if (kept) return refusal::kKeptWithYou;
    return std::nullopt;
}

void swapAndLog(Realm& realm, const TradeSide& seller, const TradeSide& buyer) {
    if (seller.player == buyer.player) throw Refusal{"You can't trade with yourself!"};
    for (const TradeSide* side : {&seller, &buyer}) {
        // The text goes to both players, so it can't speak to one of them.
        if (whyNotGiven(realm, *side)) throw Refusal{"Something in this trade can no longer be given."};
    }
    // The text for the log doubles as the test for an empty side. One empty side is fine: that
    // trade is a present.
    if (goodsText(seller).empty() && goodsText(buyer).empty()) throw Refusal{"There is nothing to trade!"};
    give(realm.ledger, seller, buyer.player);
    give(realm.ledger, buyer, seller.player);
    writeLog(realm, seller, buyer);
}

// An unknown id gives nothing, but a stored record must have all four fields: at() throws if one
// is missing.
std::optional<LoggedTrade> findLoggedTrade(const Store& store, std::string_view id) {
    const std::optional<Json> record = store.get(kTrades, id);
    if (!record) return std::nullopt;
    const auto text = [&](const char* key) { return record->at(key).get<std::string>(); };
    return LoggedTrade{std::string(id), record->at("time").get<std::int64_t>(), TradeLogDetail::parse(text("players")),
                       TradeLogEntry::Goods::parse(text("sold")), TradeLogEntry::Goods::parse(text("paid"))};
}

// Reads index keys only, not the trades. With 35 trades and a most of 20 the answer is 20.
std::size_t tradeCountOf(const Store& store, const PlayerId& player, std::size_t most) {
    return store.lastKeys(kTradesByPlayer, concat(player, ':'), most).size();
}

std::vector<LoggedTrade> latestTradesOf(const Store& store, const PlayerId& player, std::size_t most) {
    std::vector<LoggedTrade> trades;
    for (const std::string& key : store.lastKeys(kTradesByPlayer, concat(player, ':'), most)) {
        // Both value() calls count on writeLog, which stores a trade and its index entries in one
        // transaction. An entry without its trade would throw here.
        const std::string id = store.get(kTradesByPlayer, key).value().at("id");
        trades.push_back(findLoggedTrade(store, id).value());
    }
    return trades;
}

}  // namespace quorvale::server
