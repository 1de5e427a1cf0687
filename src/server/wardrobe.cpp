/*
 * Keeps what players wear in two places: the skin and the emoji in the player's record, the other
 * slots in one JSON object per player. worn and put choose between the two by the same rule, so a
 * change to one needs the other. When the ledger signals that an item leaves a vault, takeOff
 * empties its slot through put, which announces the change like any other.
 */
#include "server/wardrobe.h"

#include <array>

#include "common/catalogue.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {

constexpr std::string_view kTable = "wardrobes";

// The slot's number is the index, so the names must stay in the order of Slot. They are also the
// stored keys: renaming one would lose what players wear there.
const char* keyOf(Slot slot) {
    constexpr std::array kKeys{"skin",  "hat",  "mouth", "eyes",  "hand1",           "hand2",
                               "shoes", "wing", "pet",   "emoji", "deal_background", "none"};
    return kKeys[static_cast<std::size_t>(slot)];
}

platform::Json storedFor(const Store& store, const PlayerId& player) {
    return store.get(kTable, player).value_or(platform::Json::object());
}

}  // namespace

Wardrobe::Wardrobe(Realm& realm) : realm_(realm) {
    realm.ledger.item_leaving_vault.connect(*this, std::bind_front(&Wardrobe::takeOff, this));
}

Outfit Wardrobe::outfit(const PlayerId& player) const {
    const platform::Json stored = storedFor(realm_.store, player);
    Outfit outfit{.skin = worn(player, Slot::kSkin)};
    // Reads from the object fetched above, where calling worn for each slot would fetch it again
    // each time.
    for (const Slot slot : kFigureSlots) outfit[slot] = stored.value(keyOf(slot), "");
    return outfit;
}

ItemCode Wardrobe::worn(const PlayerId& player, Slot slot) const {
    if (slot != Slot::kSkin && slot != Slot::kEmoji) return storedFor(realm_.store, player).value(keyOf(slot), "");
    const PlayerRecord record = realm_.players.find(player).value_or(PlayerRecord{});
    return slot == Slot::kSkin ? record.skin : record.emoji.value_or("");
}

void Wardrobe::put(const PlayerId& player, Slot slot, const ItemCode& item) {
    if (worn(player, slot) == item) return;
    if (slot == Slot::kSkin) {
        realm_.players.update(player, [&](PlayerRecord& record) { record.skin = item; });
    } else if (slot == Slot::kEmoji) {
        // No emoji is stored as an absent value, which worn turns back into "".
        const auto emoji = item.empty() ? std::nullopt : std::optional(item);
        realm_.players.update(player, [&](PlayerRecord& record) { record.emoji = emoji; });
    } else {
        platform::Json stored = storedFor(realm_.store, player);
        stored[keyOf(slot)] = item;
        realm_.store.put(kTable, player, stored);
    }
    // The player is captured by value, because this runs after put has returned and its reference
    // may be gone.
    realm_.store.afterCommit([this, player, slot] { changed.emit(player, slot); });
}

void Wardrobe::takeOff(const PlayerId& player, const ItemCode& item) {
    const CatalogueItem* entry = findItem(item);
    // An item that the catalogue doesn't know has no slot to look in, so nothing is taken off.
    if (entry && worn(player, entry->slot) == item) put(player, entry->slot, "");
}

}  // namespace quorvale::server
