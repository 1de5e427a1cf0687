#pragma once

#include <algorithm>

#include "common/catalogue.h"
#include "common/item_lists.h"

namespace quorvale::test {

// That many items that every list shows, spread over the catalogue, with `units` of each.
inline std::map<ItemCode, std::int64_t> sampleItems(std::size_t kinds, std::int64_t units = 1) {
    constexpr std::size_t kStride = 37;  // Shares no factor with the catalogue's size, so it comes to every item.
    std::map<ItemCode, std::int64_t> items;
    for (std::size_t i = 0; i < allItems().size() && items.size() < kinds; ++i) {
        const ItemCode& code = allItems()[i * kStride % allItems().size()].code;
        if (!isLocked(code) && !isNonlisted(code)) items[code] = units;
    }
    return items;
}

}  // namespace quorvale::test
