#pragma once

#include "common/outfit.h"
#include "server/realm.h"

namespace quorvale::server {

// What each player wears, in every slot. An item comes off when its last unit leaves the vault.
// The skin and the emoji are kept in the player's record, where the game reads them.
class Wardrobe : public platform::Owner {
public:
    explicit Wardrobe(Realm& realm);

    Outfit outfit(const PlayerId& player) const;
    // "" for an empty slot.
    ItemCode worn(const PlayerId& player, Slot slot) const;

    // Only inside Realm::transact; "" empties the slot. Whether the player may wear it is the caller's to check.
    void put(const PlayerId& player, Slot slot, const ItemCode& item);

    // After the commit, and only if the slot holds something else than before.
    platform::Signal<const PlayerId&, Slot> changed;

private:
    void takeOff(const PlayerId& player, const ItemCode& item);

    Realm& realm_;
};

}  // namespace quorvale::server
