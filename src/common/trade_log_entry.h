#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/item_lists.h"

namespace quorvale {

// One trade as one of its two players saw it: "#12 Get: cap:1 Give: afro:2,coins:300 to: Noor".
struct TradeLogEntry {
    static constexpr char kSeparator = ';';  // Between the entries of a log.
    static constexpr std::size_t kShownItems = 6;

    // What went one way. In the text the currencies follow the items, under codes that are no item's.
    struct Goods {
        std::vector<ItemCount> items;
        std::int64_t coins = 0;
        std::int64_t green_cash = 0;

        static Goods parse(std::string_view list);
        std::string format() const;

        bool operator==(const Goods&) const = default;
    };

    std::string id;
    Goods got;
    Goods gave;
    std::string counterpart;  // Plain.

    // Nothing for a text that lacks one of the two lists.
    static std::optional<TradeLogEntry> parse(std::string_view text);
    std::string format() const;

    bool operator==(const TradeLogEntry&) const = default;
};

// Who stood on the two sides of a logged trade. The names are plain.
struct TradeLogDetail {
    PlayerId buyer;
    PlayerId seller;
    std::string buyer_name;
    std::string seller_name;

    // A missing field is empty.
    static TradeLogDetail parse(std::string_view text);
    std::string format() const;
};

}  // namespace quorvale
