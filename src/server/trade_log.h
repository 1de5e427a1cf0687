#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/trade_log_entry.h"
#include "server/realm.h"

// The exchange that ends every trade between two players, and the record that it leaves.
namespace quorvale::server {

// A player and what they give.
struct TradeSide {
    PlayerId player;
    ItemCounts items{};
    std::int64_t coins = 0;
    std::int64_t green_cash = 0;
};

// Why the player couldn't give that just now, fit to show to them; nothing if they could. An account that the welcome
// still holds gives nothing.
std::optional<std::string> whyNotGiven(const Realm& realm, const TradeSide& side);

// Only inside Realm::transact. Swaps what the two give, and logs the trade for both. Throws Refusal if they are one
// player, if neither gives anything, or for any reason of whyNotGiven: each must own their side before the swap.
void swapAndLog(Realm& realm, const TradeSide& seller, const TradeSide& buyer);

struct LoggedTrade {
    std::string id;
    std::int64_t unix_time = 0;
    TradeLogDetail players;
    TradeLogEntry::Goods sold;
    TradeLogEntry::Goods paid;
};

std::optional<LoggedTrade> findLoggedTrade(const Store& store, std::string_view id);
// The newest first; it reads no older ones.
std::vector<LoggedTrade> latestTradesOf(const Store& store, const PlayerId& player, std::size_t most);
// How many latestTradesOf would read: so that they can be counted against a reader before they are read.
std::size_t tradeCountOf(const Store& store, const PlayerId& player, std::size_t most);

}  // namespace quorvale::server
