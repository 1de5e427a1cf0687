#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/item_lists.h"
#include "platform/clock.h"

// What game and server share of the market city's trades.
namespace quorvale {

// A lock doesn't say what the buyer saw. So the seller's side must have stood still for this long: the game holds its
// button back meanwhile, and the server takes an earlier lock for one that crossed the change on its way.
inline constexpr platform::Duration kLookBeforeLock = 2s;

// An ItemCountList, in which a count that is missing or no number reads as 0.
std::vector<ItemCount> parseTradedItems(std::string_view list);

// One open trade in the list: "fb100001-cap:2;cool:1-True".
struct CityTradeEntry {
    std::string trader;
    std::vector<ItemCount> items;
    bool free = true;  // It has no buyer.

    // Cuts at the first and the last "-", since an item code may hold one. Nothing if there are fewer than two.
    static std::optional<CityTradeEntry> parse(std::string_view text);
    std::string format() const;

    // The trader without the backend's prefix.
    PlayerId player() const;
};

}  // namespace quorvale
