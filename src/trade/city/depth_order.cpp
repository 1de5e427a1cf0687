#include "trade/city/depth_order.h"

#include <algorithm>

namespace quorvale {
namespace {

struct Entry {
    Footprint footprint;
    std::size_t index;
    int covered_by = 0;  // How many of the others that have no place yet cover it.
};

bool covers(const Footprint& a, const Footprint& b) {
    return a.column < b.column + b.width && a.row + a.height > b.row;
}

}  // namespace

std::vector<std::size_t> depthOrder(std::span<const Footprint> items) {
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const Footprint& item : items) {
        const auto covering = std::ranges::count_if(items, [&](const Footprint& other) { return covers(other, item); });
        // Everything covers itself.
        entries.push_back({item, entries.size(), static_cast<int>(covering) - 1});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.footprint.column < b.footprint.column; });

    // Places are given out from the front, each to an item that nothing left covers.
    std::vector<std::size_t> order(entries.size());
    std::size_t placed = 0;
    const auto place = [&](std::size_t position) {
        std::swap(entries[position], entries[placed]);
        const Entry entry = entries[placed++];
        order[order.size() - placed] = entry.index;
        for (std::size_t rest = placed; rest < entries.size(); ++rest) {
            entries[rest].covered_by -= covers(entry.footprint, entries[rest].footprint) ? 1 : 0;
        }
    };
    while (placed < entries.size()) {
        const std::size_t before = placed;
        for (std::size_t position = placed; position < entries.size(); ++position) {
            if (entries[position].covered_by == 0) place(position);
        }
        // Two on one tile cover each other.
        if (placed == before) place(placed);
    }
    return order;
}

}  // namespace quorvale
