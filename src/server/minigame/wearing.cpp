/*
 * Answers the inventory's requests. Putting on and taking off both run through changeOutfit, which
 * makes the change in a transaction, then sends the outfit as the wardrobe has it, and after that
 * the reason if the change was refused. A change refuses by throwing a Refusal before it has
 * written anything.
 */
#include "server/minigame/wearing.h"

#include "common/catalogue.h"
#include "common/messages/items.h"
#include "common/refusals.h"

namespace quorvale::server {

Wearing::Wearing(Realm& realm) : realm_(realm), wardrobe_(realm.rule<Wardrobe>()) {
    realm.lobby.routes.on(msg::kGetInventory, *this,
                          [this](Member& member) { sendOutfit(member, msg::kGotInventory); });
    realm.minigame.routes.on(msg::kWear, *this, &Wearing::wear);
    realm.minigame.routes.on(msg::kUnwear, *this, &Wearing::unwear);
}

void Wearing::wear(Member& member, Unread, const ItemCode& code) {
    changeOutfit(member, [&] {
        const PlayerId& player = member.player();
        const CatalogueItem* item = findItem(code);
        // An unknown code gets the same answer as an item that isn't owned. This check also has to
        // come first because the next ones read through item.
        if (!item || realm_.ledger.count(Account::of(player), code) < 1) throw Refusal{"You don't own that item."};
        if (item->slot == Slot::kNone) throw Refusal{"That item can't be worn."};
        if (!mayWear(realm_.players.find(player)->role, code)) throw Refusal{refusal::kSkinOfAnotherRole};
        // The game doesn't know of the slots beside the outfit, and offers only Wear for them: so that takes off too,
        // and the player is told which it was.
        const bool takes_off = !isOutfitSlot(item->slot) && wardrobe_.worn(player, item->slot) == code;
        // An empty code clears the slot. Wearing an outfit item twice just puts it again; for
        // another slot, the second Wear clears it.
        wardrobe_.put(player, item->slot, takes_off ? "" : code);
        if (isOutfitSlot(item->slot)) return;
        const std::string note = platform::escapeHtml(itemName(code)) +
                                 (takes_off ? " is put away." : " is in use. Tap Wear again to put it away.");
        // Waits for the commit, so that the player isn't told of a change that was rolled back.
        // The note is captured by value because it is a local of this block.
        realm_.store.afterCommit([&member, note] { member.send(msg::kAlert, note); });
    });
}

void Wearing::unwear(Member& member, Unread, const ItemCode& code) {
    changeOutfit(member, [&] {
        const CatalogueItem* item = findItem(code);
        // Clears the slot only if this very item is in it. If hat A was replaced by hat B, a late
        // request to take off A leaves B on.
        if (item && item->slot != Slot::kNone && wardrobe_.worn(member.player(), item->slot) == code) {
            wardrobe_.put(member.player(), item->slot, "");
        }
    });
}

void Wearing::changeOutfit(Member& member, const std::function<void()>& change) {
    const auto changed = realm_.transact(change);
    // Sent after a refusal too, so that the game shows what is really worn.
    sendOutfit(member, msg::kOutfitChanged);
    if (!changed) member.send(msg::kAlert, changed.error().text);
}

void Wearing::sendOutfit(Member& member, std::string_view type) const {
    const Outfit outfit = wardrobe_.outfit(member.player());
    platform::Message message = platform::Message::of(type);
    // Arguments are told apart by position alone, so their order is that of kOutfitSlots.
    for (const Slot slot : kOutfitSlots) message.args.emplace_back(outfit[slot]);
    member.send(message);
}

}  // namespace quorvale::server
