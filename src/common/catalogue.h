#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "common/outfit.h"
#include "platform/color.h"
#include "platform/geometry.h"

// Every item of the game, read once from assets/catalogue.json. Codes are compared exactly, case included.
namespace quorvale {

// The tabs of the offer picker.
enum class ItemCategory { kNormals, kPrems, kRares, kEventRares, kUltraRares, kTradeCash };

inline constexpr std::array kItemCategories{ItemCategory::kNormals,    ItemCategory::kPrems,
                                            ItemCategory::kRares,      ItemCategory::kEventRares,
                                            ItemCategory::kUltraRares, ItemCategory::kTradeCash};

// "normals", "prems" and so on.
std::string_view categoryWord(ItemCategory category);

struct CatalogueItem {
    ItemCode code;
    Slot slot = Slot::kNone;
    std::optional<ItemCategory> category;
    std::string name;
    std::int64_t value = 0;  // What a fresh world says it is worth; the game shows the configuration's values.

    std::string art;  // The drawing's name among the art.
    // The main colour, the trim, and a shade and a tint of the main colour.
    std::vector<platform::Color> palette;
    // Where a figure wears the drawing, in points from the slot's place on the body. Empty if no figure does.
    platform::Rect fit;
};

std::span<const CatalogueItem> allItems();
// Null for "" and for a code that is not in the catalogue.
const CatalogueItem* findItem(std::string_view code);
// Null too for an item of another slot.
const CatalogueItem* findItem(std::string_view code, Slot slot);

// A code that has no name of its own, known or not, gives itself with a capital first letter.
std::string itemName(std::string_view code);
std::string itemDescription(std::string_view code);

enum class ItemList {
    kBlackList,       // May not change hands.
    kPremium,         // Marks a premium member.
    kPets,            // Follow an avatar.
    kNonlisted,       // Never offered by a picker.
    kLocked,          // Used, opened or spent rather than worn, so never listed in the inventory.
    kUniques,         // The limited editions that earn the achievement "unique".
    kOwnerListed,     // The rows of the unique owners window, in order.
    kExUniques,       // Once unique, as their description says.
    kStaffSkins,      // Worn only with a role.
    kWhiteNameSkins,  // So dark that the name on them is written in white.
    kTintingHats,     // Give their wearer a random colour.
};

std::span<const ItemCode> itemsIn(ItemList list);
std::span<const ItemCode> itemsIn(ItemCategory category);
bool isIn(ItemList list, std::string_view code);

inline bool isBlackListed(std::string_view code) {
    return isIn(ItemList::kBlackList, code);
}
inline bool isPet(std::string_view code) {
    return isIn(ItemList::kPets, code);
}
inline bool isNonlisted(std::string_view code) {
    return isIn(ItemList::kNonlisted, code);
}
inline bool isLocked(std::string_view code) {
    return isIn(ItemList::kLocked, code);
}

}  // namespace quorvale
