#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "platform/json_fwd.h"

namespace quorvale {

// The creator of the game's own auctions; no player can take the name.
inline constexpr std::string_view kHouseName = "Quorvale Team";
inline constexpr std::string_view kLotteryKey = "lottery";

using AmountsByPlayer = std::map<PlayerId, std::int64_t>;

struct AuctionRecord {
    std::string id;
    std::string creator_name;
    ItemCode item;
    std::int64_t highest_bid = 0;  // The minimum, until somebody bids.
    std::string time_left;
    std::optional<bool> ended;
    PlayerId best_bidder;
    std::string best_bidder_name;
    AmountsByPlayer totals;

    static AuctionRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

struct LotteryRecord {
    struct Winner {
        PlayerId id;
        std::string name;  // HTML.
    };

    std::optional<std::int64_t> day;  // 1 to 6 while it runs, and 0 on the day of the result.
    std::optional<bool> ended;
    std::vector<Winner> winners;
    std::optional<std::int64_t> amount;  // Of each item, for each winner.
    std::vector<ItemCode> items;
    std::optional<std::int64_t> total_tickets;
    AmountsByPlayer tickets;

    static LotteryRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

}  // namespace quorvale
