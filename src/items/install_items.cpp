/*
 * Connects the item messages to their windows. A request for the inventory sends one message on
 * the lobby connection, and the window opens when the reply brings the worn outfit. Outfit changes
 * from the minigame routes then go into that same window, while another player's items get a view
 * of their own.
 */
#include "items/install_items.h"

#include "common/messages/items.h"
#include "items/inventory.h"
#include "items/player_items_view.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

// A handler that reads a message's eight codes as an outfit.
template <typename Handler>
auto takingOutfit(Handler handler) {
    using Code = const ItemCode&;
    return [handler](Code skin, Code hat, Code mouth, Code eyes, Code hand1, Code hand2, Code shoes, Code wing) {
        handler(Outfit{skin, hat, mouth, eyes, hand1, hand2, shoes, wing});
    };
}

// Asks for the worn outfit, and opens the inventory with the answer.
class InventoryOpener : public Owner {
public:
    explicit InventoryOpener(AppRoot& hub) : hub_(hub) {
        hub.openers.inventory = [this] { request(); };
        hub.lobby_routes.on(msg::kGotInventory, *this, takingOutfit([this](const Outfit& outfit) { open(outfit); }));
        hub.events.lobby_left.connect(*this, [this] { inventory_requested_ = false; });
        hub.events.started_up.connect(*this, [this] { inventory_requested_ = false; });
    }

private:
    void request() {
        // The flag takes the result of the send, so a failed send leaves it false and the next
        // request tries again. Once it is true, further requests are dropped until the window is
        // removed or one of the two events above resets it.
        if (!inventory_requested_) inventory_requested_ = hub_.net.lobby_connection.send(msg::kGetInventory);
    }

    void open(const Outfit& outfit) {
        Inventory* window = hub_.windows.openOnce<Inventory>(hub_, outfit);
        if (window) window->removed.connect(*this, [this] { inventory_requested_ = false; });
    }

    AppRoot& hub_;
    bool inventory_requested_ = false;
};

}  // namespace

void installItems(AppRoot& hub) {
    hub.install<InventoryOpener>();
    // An outfit that arrives with no inventory open is dropped: the next opening asks for the
    // outfit afresh.
    hub.minigame_routes.on(msg::kOutfitChanged, hub, takingOutfit([&hub](const Outfit& outfit) {
                               if (auto* inventory = hub.windows.find<Inventory>()) inventory->showOutfit(outfit);
                           }));
    hub.lobby_routes.on(msg::kGotPlayerItems, hub, [&hub](const std::string& items, Unread, const std::string& owner) {
        hub.windows.open<PlayerItemsView>(hub, items, owner);
    });
}

}  // namespace quorvale
