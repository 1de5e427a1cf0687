/*
 * Collects an item, a minimum bet and a duration, and sends them to the server as a new auction.
 * The item comes from a picker filled from the vault, and the amounts are typed. The overlay
 * belongs to the surrounding window; this form raises it while the picker is open and while a sent
 * auction awaits its answer.
 */
#include "trade/auction_form.h"

#include "common/catalogue.h"
#include "common/messages/auctions.h"
#include "items/item_picker.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr Rect kLotRect{-170, -85, 130, 170};
constexpr Point kIconCentre{-105, -33};
constexpr double kIconSide = 80;
constexpr Rect kItemNameRect{-166, 13, 122, 22};
constexpr Rect kChooseRect{-160, 45, 110, 30};
constexpr Rect kMinimumLabel{-26, -85, 194, 18};
constexpr Rect kMinimumRect{-28, -66, 198, 28};
constexpr Rect kMinutesLabel{-26, -30, 194, 18};
constexpr Rect kMinutesRect{-28, -11, 198, 28};
constexpr Rect kNoteRect{-26, 21, 194, 28};
constexpr Rect kStartRect{-28, 53, 198, 32};
constexpr std::string_view kFirstItem = "boxhead";

}  // namespace

AuctionForm::AuctionForm(AppRoot& hub, WaitingOverlay& busy) : Node(hub.stage), hub_(hub), busy_(busy) {
    add<Box>(kLotRect, theme::kWellBox);
    icon_ = &addAt<ItemIcon>(kIconCentre, kIconSide);
    item_name_ = &add<TextField>(kItemNameRect, theme::kStrong.centred());
    add<Button>(kChooseRect, "Choose item", theme::kSky).onTap([this] { chooseItemForAuction(); });
    // This must follow the creation of the icon and the name field, as setItem writes to both. It
    // also gives item_ a value before the start button can be tapped.
    setItem(ItemCode(kFirstItem));

    add<TextField>(kMinimumLabel, theme::kBody, "Minimum bet");
    minimum_ = &addAmountField(*this, kMinimumRect, "Coins");
    add<TextField>(kMinutesLabel, theme::kBody, "Ends in");
    minutes_ = &addAmountField(*this, kMinutesRect, "Minutes");
    // Each edit caps the minutes at the longest duration allowed. The capped text no longer
    // exceeds the limit, so the test fails if setText raises the signal again.
    minutes_->edited.connect(*this, [this] {
        if (platform::parseAmount(minutes_->text()) > kLongestAuctionMinutes)
            minutes_->setText(std::to_string(kLongestAuctionMinutes));
    });
    add<TextField>(kNoteRect, theme::kNote.block(), "If nobody bets, you get it back.");
    add<Button>(kStartRect, "Start auction", theme::kMint).onTap([this] { startMyAuction(); });
    // This ends the wait that startMyAuction began.
    hub.lobby_routes.on(msg::kAuctionUpdated, *this, [this] { busy_.hide(); });
}

// The answer lowers the overlay whether or not an item was picked. Without a pick the earlier item
// stays.
void AuctionForm::chooseItemForAuction() {
    busy_.show();
    const ItemPicker::Answer answer(*this, [this](const std::optional<ItemCode>& code) {
        busy_.hide();
        if (code) setItem(*code);
    });
    hub_.windows.open<ItemPicker>(hub_, answer).fillFromVault();
}

// The code to be sent, the icon and the name change together here, so the player sees what will be
// auctioned.
void AuctionForm::setItem(const ItemCode& code) {
    item_ = code;
    icon_->show(code);
    item_name_->setText(itemName(code));
}

void AuctionForm::startMyAuction() {
    busy_.setVisible(hub_.net.lobby_connection.send(msg::kCreateAuction, item_, minimum_->text(), minutes_->text()));
}

}  // namespace quorvale
