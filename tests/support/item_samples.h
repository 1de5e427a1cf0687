#pragma once

#include <algorithm>

#include "common/catalogue.h"
#include "common/item_lists.h"
#include "common/outfit.h"
#include "platform/random_source.h"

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

inline ItemCode randomItem(platform::RandomSource& random, Slot slot) {
    const auto items = allItems();
    while (true) {
        if (const CatalogueItem& item = random.pick(items); item.slot == slot) return item.code;
    }
}

// Something in every slot that a figure shows.
inline Outfit randomOutfit(platform::RandomSource& random) {
    Outfit outfit;
    for (const Slot slot : kFigureSlots) outfit[slot] = randomItem(random, slot);
    return outfit;
}

}  // namespace quorvale::test
