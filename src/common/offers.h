#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/item_lists.h"

namespace quorvale {

// One open offer: "100001||Mira;cap;True;Noor;skydeal". The names are HTML.
struct OfferListEntry {
    PlayerId seller;
    std::string seller_name;
    ItemCode item;
    bool busy = false;
    std::string buyer_name;
    ItemCode deal_background;

    // A missing field is empty.
    static OfferListEntry parse(std::string_view text);
    // Leaves out any ";" of a name, which would shift the fields.
    std::string format() const;
};

// What a buyer bids for an offered item.
struct Bid {
    static constexpr std::size_t kSlots = 6;
    static constexpr std::int64_t kMostOfAnItem = 100;
    static constexpr std::int32_t kMostMoney = 20'000;

    std::array<ItemCount, kSlots> slots{};  // An empty slot has the code "" and the count 1.
    std::int32_t coins = 0;
    std::int32_t green_cash = 0;

    // Messages number the slots from "1" to "6".
    static std::optional<std::size_t> parseSlot(std::string_view number);
    static std::string slotText(std::size_t slot) { return std::to_string(slot + 1); }

    bool holds(std::string_view code) const;
    // These three list the filled slots in order; the texts are joined by ";".
    std::vector<ItemCount> items() const;
    std::string codesText() const;
    std::string quantitiesText() const;
};

}  // namespace quorvale
