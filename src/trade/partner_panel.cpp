/*
 * Shows the seller who the buyer is and what they bid, with the answers the seller can give.
 * Updates from OfferTrade replace the slots and amounts; locking the bid covers it and offers Yes
 * and Unlock in place of the waiting mark. The buttons pass the decision back to OfferTrade, which
 * sends it on.
 */
#include "trade/partner_panel.h"

#include "common/widgets/balance_pill.h"
#include "platform/device/device.h"
#include "trade/offer_trade.h"

namespace quorvale {
namespace {

constexpr Rect kPortraitRect{6, 82, 124, 124};
constexpr Rect kBidRect{136, 6, 278, 160};
constexpr Rect kHeadingRect{146, 12, 180, 20};
constexpr Rect kSlotsRect{146, 46, 258, 38};
constexpr Rect kCoinsRect{146, 98, 258, 24};
constexpr Rect kGreenCashRect{146, 130, 258, 24};
// Shares its place with Yes and Unlock, which span 136 to 320, so setLocked() shows either the
// mark or those two. No starts at 326 and stays visible throughout.
constexpr Rect kWaitingRect{142, 174, 180, 30};
constexpr Rect kYesRect{136, 174, 89, 30};
constexpr Rect kUnlockRect{231, 174, 89, 30};
constexpr Rect kNoRect{326, 174, 88, 30};

constexpr double kSlotScale = 0.664;
constexpr double kChangedSlotScale = 1.2;
constexpr Duration kSlotSettling = 600ms;

}  // namespace

PartnerPanel::PartnerPanel(Stage& stage, OfferTrade& trade, const Trader& buyer)
    : Node(stage),
      bid_(add<Box>(kBidRect, BoxStyle{theme::kPanel, theme::kWellBox.radius})),
      slots_(addBidSlots(bid_, kSlotsRect, kSlotScale)),
      coins_(bid_.add<BalancePill>(kCoinsRect).text()),
      green_cash_(bid_.add<BalancePill>(kGreenCashRect, theme::kMint).text()),
      locked_overlay_(addLockOverlay(*this, kBidRect)),
      waiting_(addWaitingMark(*this, kWaitingRect, "Waiting for the bid to be locked")),
      yes_button_(add<Button>(kYesRect, "Yes", theme::kMint)),
      unlock_button_(add<Button>(kUnlockRect, "Unlock", theme::kSun)) {
    add<TraderPortrait>(kPortraitRect, buyer);
    bid_.add<TextField>(kHeadingRect, theme::kHeading, "Their bid");
    coins_.setText(coinsText(0));
    green_cash_.setText(greenCashText(0));

    add<Button>(kNoRect, "No", theme::kCoral).onTap([&trade] { trade.rejectCurrentPartner(); });
    yes_button_.onTap([&trade] { trade.acceptCurrentPartner(); });
    unlock_button_.onTap([this, &trade] {
        // The panel returns to waiting at once, without an answer from the marketplace.
        showUnlocked();
        trade.unlockCurrentPartner();
    });
    showUnlocked();
}

void PartnerPanel::itemUpdate(std::size_t slot, const ItemCode& code, std::string_view quantity) {
    // The slot must be within the bid's slots, as at() throws for any other.
    ItemIcon& changed = *slots_.at(slot);
    showBidSlot(changed, code, quantity);
    stage().device.audio.play("pick");
    // Raised above its neighbours, the icon jumps to 1.2 and shrinks back to 0.664 in 600 ms,
    // which draws the eye to the changed slot.
    changed.raise();
    changed.setScale(kChangedSlotScale);
    changed.tween({.scale = kSlotScale}, kSlotSettling);
}

void PartnerPanel::coinsUpdate(std::int32_t amount) {
    // The amount is the new total and replaces the old text; it is not added to it.
    coins_.setText(coinsText(amount));
    stage().device.audio.play("pick");
}

void PartnerPanel::greenCashUpdate(std::int32_t amount) {
    green_cash_.setText(greenCashText(amount));
    stage().device.audio.play("pick");
}

// The sound belongs here and not in setLocked(), which only switches what is visible.
void PartnerPanel::partnerLocked() {
    stage().device.audio.play("lock");
    setLocked(true);
}

void PartnerPanel::setLocked(bool locked) {
    locked_overlay_.setVisible(locked);
    yes_button_.setVisible(locked);
    unlock_button_.setVisible(locked);
    waiting_.setVisible(!locked);
}

}  // namespace quorvale
