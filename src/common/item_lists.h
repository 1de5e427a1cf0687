#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"

// The two texts in which messages carry items with their counts. The readers skip a malformed entry, and read a count
// that is too large as kLargestListedCount, so that sums of them can't overflow.
namespace quorvale {

inline constexpr std::int64_t kLargestListedCount = 999'999'999'999;

struct ItemCount {
    ItemCode code;
    std::int64_t count = 1;

    bool operator==(const ItemCount&) const = default;
};

// Units by code, as in a vault.
using ItemCounts = std::map<ItemCode, std::int64_t, std::less<>>;

std::vector<ItemCount> entriesOf(const ItemCounts& counts);

// An ItemCountList is "cool:2;moneycap:1"; a ";" after the last entry is allowed.
std::vector<ItemCount> parseItemCountList(std::string_view list);
// For the server: nothing if any entry is malformed or any code stands twice.
std::optional<ItemCounts> parseItemCountListStrictly(std::string_view list);
std::string formatItemCountList(const std::vector<ItemCount>& entries);

// A PlayerItemsText is "moneycap;3:anon;1:"; what follows the last ":" is no entry.
std::vector<ItemCount> parsePlayerItemsText(std::string_view text);
std::string formatPlayerItemsText(const std::vector<ItemCount>& entries);

}  // namespace quorvale
