/*
 * Connects messages and events to the gift windows. Boxes take a round trip: the client asks for
 * the kinds it holds, an offer opens a dialog, and a later message bursts the dialog that waits.
 * Answers about gift codes go straight to methods of the window that asked.
 */
#include "items/gifts/install_gifts.h"

#include "common/messages/shops.h"
#include "items/gifts/box_dialog.h"
#include "items/gifts/gift_box.h"
#include "items/gifts/gift_code_window.h"
#include "items/gifts/received_item_notice.h"
#include "items/gifts/scratch_card.h"

namespace quorvale {
namespace {

void installBoxes(AppRoot& hub) {
    hub.events.unpack_held_boxes.connect(hub, [&hub] {
        const auto has_item = [&hub](std::string_view item) { return hub.records.hasItem(item); };
        // Sends one request for each kind held, so a single event can lead to several dialogs.
        for (const BoxKind& kind : kBoxKinds) {
            if (kind.isHeld(has_item)) hub.net.lobby_connection.send(msg::kAskForBox, kind.word);
        }
    });
    hub.lobby_routes.on(msg::kBoxOffered, hub, [&hub](const std::string& word) {
        // A word that matches no kind is ignored.
        if (const BoxKind* kind = findBoxKind(word)) hub.windows.open<BoxDialog>(hub, *kind);
    });
    hub.lobby_routes.on(msg::kBoxOpened, hub, [&hub](const std::string& word) {
        // The search in showOpened goes by address, so findBoxKind must return the same object
        // here as it did for the offer.
        if (const BoxKind* kind = findBoxKind(word)) BoxDialog::showOpened(hub, *kind);
    });
}

void installGiftCodes(AppRoot& hub) {
    hub.openers.gift_codes = [&hub] { hub.windows.open<GiftCodeWindow>(hub); };
    hub.task_routes.toWindow(msg::kGiftCodeValid, &GiftCodeWindow::showValid);
    hub.task_routes.toWindow(msg::kGiftCodeInvalid, &GiftCodeWindow::showInvalid);
    hub.task_routes.toWindow(msg::kGiftCodeRefused, &GiftCodeWindow::showWrongCode);
    hub.task_routes.toWindow(msg::kGiftCodeWorks, &GiftCodeWindow::reveal);
    hub.task_routes.toWindow(msg::kGiftCodeItemGiven, &GiftCodeWindow::showItemGiven);
}

}  // namespace

void installGifts(AppRoot& hub) {
    installBoxes(hub);
    installGiftCodes(hub);
    hub.lobby_routes.on(msg::kGiftOffered, hub, [&hub] { hub.windows.openOnce<GiftBox>(hub); });
    hub.lobby_routes.on(msg::kScratchCardOffered, hub, [&hub] { hub.windows.open<ScratchCard>(hub); });
    // Each message gets a notice of its own, which makes room for itself among those still
    // showing.
    hub.lobby_routes.on(msg::kItemGiven, hub, [&hub](const ItemCode& code, std::int32_t amount) {
        hub.windows.open<ReceivedItemNotice>(hub, code, amount);
    });
}

}  // namespace quorvale
