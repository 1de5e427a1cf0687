/*
 * Moves items between vault and storage in bulk, and trades claws for higher tiers. A transfer
 * goes from the item picker to an amount dialog and then to a confirmation, with a Direction
 * carried along to supply the wording and the message type. Conversions go straight to the
 * confirmation. All requests leave through confirm with this window's waiting state, which blocks
 * closing until showReply hides it.
 */
#include "items/shops/storage_window.h"

#include "common/catalogue.h"
#include "common/messages/shops.h"
#include "common/shop_records.h"
#include "common/tables.h"
#include "common/widgets/icons.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"
#include "items/amount_dialog.h"
#include "items/item_picker.h"
#include "platform/json.h"

namespace quorvale {

// The wording and message type of one way of moving items. Callbacks hold references to the two
// static instances, and askAmount tells them apart by address, so a Direction must be passed by
// reference and not copied.
struct StorageWindow::Direction {
    std::string_view word;
    std::string_view type;
    std::string_view too_few;
    std::string_view question_start;
    std::string_view question_end;

    static const Direction kIn;
    static const Direction kOut;
};

const StorageWindow::Direction StorageWindow::Direction::kIn{
    "add", msg::kStore, "You need to add more than 100 items at a time!",
    "Are you sure you want to transfer the item: ", " to your storage?"};
const StorageWindow::Direction StorageWindow::Direction::kOut{
    "rem", msg::kTakeOut, "You need to remove more than 100 items at a time!",
    "Are you sure you want to take out the item: ",
    " from your storage? Make sure you have less than 10,000 items in your inventory while trying to transfer from "
    "storage (Vaulted items + items to transfer + items in inventory <= 10,000)."};

namespace {

constexpr WindowLayout kLayout{.title = "Storage", .size = {380, 304}};
constexpr Rect kTransferRect{12, 44, 356, 106};
constexpr Rect kSafeRect{20, 51, 92, 92};
constexpr Rect kNoteRect{122, 52, 236, 48};
constexpr Grid kTransferButtons{{122, 108, 236, 31}, 2};
constexpr Rect kClawsHeadingRect{17, 156, 346, 20};
constexpr Grid kConversionRows{{12, 180, 356, 112}, 1, 2};

// Within a conversion's row.
constexpr double kIconSide = 42;
constexpr Point kClawsCentre{27, 26.5};
constexpr Rect kArrowRect{53, 18.5, 16, 16};
constexpr Point kResultCentre{95, 26.5};
constexpr Rect kResultNameRect{126, 8, 140, 19};
constexpr Rect kBonusRect{126, 27, 140, 17};
constexpr Rect kConvertRect{270, 11, 76, 30};

// Limits only the amount the dialog starts with: a count of 5000 suggests 999, a count of 40
// suggests 40.
constexpr std::int64_t kLargestFirstAmount = 999;

}  // namespace

StorageWindow::StorageWindow(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    body().add<Box>(kTransferRect, theme::kWellBox);
    body().add<Sprite>(kSafeRect, Art{"shops/safe"});
    body().add<TextField>(kNoteRect, theme::kBody.block(),
                          "Keep what you have plenty of out of your inventory. Items move 100 or more at a time.");
    body().add<Button>(kTransferButtons.cell(0), "Put in", theme::kMint).onTap([this] { onAddTap(); });
    // Covered by the button, except while that is hidden.
    body().add<TextField>(kTransferButtons.cell(1), theme::kNote.centred(), "Nothing is stored.");
    // Added after the note so that it lies on top. The pointer is kept because the button is
    // hidden and shown again later.
    take_out_btn_ = &body().add<Button>(kTransferButtons.cell(1), "Take out", theme::kSky);
    take_out_btn_->onTap([this] { onTakeOutTap(); });

    body().add<TextField>(kClawsHeadingRect, theme::kHeading, "Convert claws");
    for (std::size_t index = 0; index < kClawConversions.size(); ++index) {
        addConversion(kConversionRows.cell(index), kClawConversions[index]);
    }
}

// Any reply brings the Take out button back, since the storage may have been filled after it was
// found empty.
void StorageWindow::showReply(const std::string& html) {
    waiting().hide();
    take_out_btn_->show();
    if (!html.empty()) hub_.dialogs.alert(html);
}

// Stays open only while a reply is awaited and the lobby is connected. Once the connection is lost
// no reply can arrive, and holding the window open would trap the player.
void StorageWindow::close() {
    if (!waiting().visible() || !hub_.net.lobby_connection.connected()) remove();
}

void StorageWindow::onAddTap() {
    // The vault's content is already at hand, so the picker is filled at once, unlike the one for
    // taking out.
    openPicker(Direction::kIn).fillFromVault();
}

void StorageWindow::onTakeOutTap() {
    // Held as a Ref because the player may close the picker before the storage has loaded. The
    // callback then finds it empty and does nothing.
    const Ref<ItemPicker> grid = openPicker(Direction::kOut);
    hub_.net.second_client.load(table::kStorage, hub_.identity.player_id, *this, [this, grid](const auto& record) {
        if (!grid) return;
        if (record) {
            // Kept beyond the callback, as askAmount later looks up the count of the chosen item
            // here.
            stored_ = StorageRecord::parse(*record).items;
            grid->fillFromStorage(stored_);
        } else if (record.error().kind == platform::Error::Kind::kNotFound) {
            // No record means that nothing is stored: hiding the button uncovers the note beneath
            // it, and the picker has nothing to offer.
            take_out_btn_->hide();
            grid->remove();
        }
    });
}

// The answer may come without a code, in which case no amount is asked for.
ItemPicker& StorageWindow::openPicker(const Direction& direction) {
    const auto picked = [this, &direction](const std::optional<ItemCode>& code) {
        if (code) askAmount(direction, *code);
    };
    return hub_.windows.open<ItemPicker>(hub_, ItemPicker::Answer(*this, picked));
}

void StorageWindow::askAmount(const Direction& direction, const ItemCode& code) {
    // Putting in counts the vault as it is now, taking out counts the storage as it was last
    // loaded.
    const std::int64_t count = &direction == &Direction::kIn ? hub_.records.vault().count(code) : stored_[code];
    AmountDialog& dialog = hub_.windows.open<AmountDialog>(platform::concat(direction.word, ' ', code), code,
                                                           std::to_string(std::min(count, kLargestFirstAmount)));
    // Text that is no amount is ignored, and too small an amount raises an alert. Both return
    // before the close below, so the dialog stays open for another entry.
    dialog.added.connect(*this, [this, &direction, &dialog, code](const std::string& digits) {
        const auto amount = platform::parseAmount(digits);
        if (!amount) return;
        if (*amount < StorageRecord::kSmallestTransfer) return hub_.dialogs.alert(std::string(direction.too_few));
        // For 150 of the item "cap" the question names "cap x 150" and the argument is "cap;150".
        // The digits go out as typed, not as the parsed number.
        confirm(direction.type, platform::concat(direction.question_start, code, " x ", digits, direction.question_end),
                platform::concat(code, ';', digits));
        dialog.close();
    });
}

// The Convert handler keeps a reference to the conversion, so the entry must outlive the window.
// The row is placed at the rectangle's corner, and its parts are laid out from its own origin.
void StorageWindow::addConversion(Rect rect, const ClawConversion& conversion) {
    Box& row = body().addAt<Box>(rect.topLeft(), Rect{0, 0, rect.width, rect.height}, theme::kRowBox);
    row.addAt<ItemIcon>(kClawsCentre, kIconSide, ClawConversion::kClaws).setAmount(conversion.claws);
    row.add<Sprite>(kArrowRect, icon("right", theme::kSun));
    row.addAt<ItemIcon>(kResultCentre, kIconSide, conversion.result).setAmount(ClawConversion::kYield);
    row.add<TextField>(kResultNameRect, theme::kStrong, itemName(conversion.result));
    row.add<TextField>(kBonusRect, theme::kNote, platform::concat("+ ", conversion.bonus, " P GreenCash"));
    row.add<Button>(kConvertRect, "Convert", theme::kSun).onTap([this, &conversion] {
        confirm(msg::kConvertClaws,
                platform::concat("Are you sure you want to convert claws x ", conversion.claws, " to tier ",
                                 conversion.tier, " claws x ", ClawConversion::kYield, "? You will receive + ",
                                 conversion.bonus, " P GreenCash as a bonus (You will receive the claws in storage)."),
                std::string(conversion.word));
    });
}

// Transfers and conversions all pass through here. The type picks the request, and the argument
// holds what the server needs to carry it out.
void StorageWindow::confirm(std::string_view type, std::string text, std::string argument) {
    hub_.dialogs.confirm({std::move(text), type, std::move(argument), hub_.net.lobby_connection, waiting()});
}

}  // namespace quorvale
