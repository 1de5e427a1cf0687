#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/item_lists.h"
#include "platform/json_fwd.h"

// What the shops and the storage read of the object database. Parsing never fails.
namespace quorvale {

struct PaidCatalogRecord {
    static constexpr std::string_view kKey = "Paid";  // In table::kGame.

    struct Entry {
        ItemCode code;
        std::string name;
        std::string description;
        std::int64_t price = 0;
        std::int64_t availability = 0;
    };

    std::vector<Entry> entries;

    static PaidCatalogRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

// In table::kStorage, under its player's id.
struct StorageRecord {
    static constexpr std::int64_t kSmallestTransfer = 100;

    ItemCounts items;

    static StorageRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

// The record of the uniques' owners, in table::kPlayers, has a text of HTML for each item of ItemList::kOwnerListed.
inline constexpr std::string_view kUniqueOwnersKey = "Uniques";

// The field that holds an item's owners: its code, except for one item that goes by a short name.
inline std::string_view ownersField(std::string_view code) {
    return code == "light_emerald_kirito_blade" ? "emeraldblade" : code;
}

}  // namespace quorvale
