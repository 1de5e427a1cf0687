/*
 * Builds a bid of items, coins and green cash, and sends each change as a trade action the moment
 * it is made. Tapping a slot, or pointing at a filled one, makes it the current slot; the picker's
 * answer and the option buttons then act on that slot through setCurrentSlot, which keeps the bid,
 * the slot's picture and the message in step. Locking closes the picker and the money entries and
 * covers the card, and unlockedOffer takes the cover off again with the bid as it was.
 */
#include "trade/buyer_window.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/messages/offers.h"
#include "common/refusals.h"
#include "common/widgets/icons.h"
#include "items/offer_picker.h"
#include "platform/device/device.h"
#include "trade/offer_trade.h"
#include "trade/offered_item_card.h"

namespace quorvale {
namespace {

namespace word = msg::offer;

// Over the offers panel, and clear of the chat and the online list.
constexpr WindowLayout kLayout{
    .title = "Trade", .size = {426, 254}, .centre = {220, 130}, .closable = false, .modal = false};
constexpr Rect kItemRect{12, 42, 122, 70};
constexpr Rect kPortraitRect{12, 118, 122, 124};

constexpr Rect kCardRect{140, 12, 274, 194};
constexpr Rect kHeadingRect{148, 15, 180, 20};
constexpr Rect kSlotsRect{148, 39, 258, 38};
// Runs from y 86 to 134 and so overlaps the selected text, Max and None, which sit at 112 to 134.
// That is why the hint and the trade options are shown by turns.
constexpr Rect kHintRect{148, 86, 258, 48};
// From the centre of a slot.
constexpr Rect kAddRect{-23, 23, 22, 22};
constexpr Rect kRemoveRect{1, 23, 22, 22};
constexpr Rect kSelectedRect{148, 112, 150, 22};
constexpr Rect kMaxRect{302, 112, 48, 22};
constexpr Rect kMinRect{356, 112, 50, 22};
constexpr Point kCoinsCorner{148, 143};
constexpr Point kGreenCashCorner{148, 173};

constexpr Rect kOkRect{140, 212, 180, 30};
constexpr Rect kLeaveRect{326, 212, 88, 30};

constexpr Duration kFadeIn = 600ms;
constexpr double kSlotScale = 0.7;
constexpr double kPointedSlotScale = 0.9;
constexpr Duration kSlotGrowing = 500ms;
constexpr Duration kSlotShrinking = 400ms;
constexpr Rect kPlusRect = Rect::centred({22, 22});

}  // namespace

// Members are initialised in the order the header declares them, so card_ has to stay declared
// before the slots, options and selectors that are built on it.
BuyerWindow::BuyerWindow(AppRoot& hub, const Trader& seller, ItemCode offered_item)
    : Window(hub.stage, kLayout),
      hub_(hub),
      offered_item_(std::move(offered_item)),
      card_(body().add<Box>(kCardRect, theme::kRowBox)),
      slots_(addBidSlots(card_, kSlotsRect, kSlotScale)),
      hint_(card_.add<TextField>(kHintRect, theme::kNote.centred().block())),
      item_options_(card_.add()),
      trade_options_(card_.add()),
      selected_text_(trade_options_.add<TextField>(kSelectedRect, theme::kBody)),
      coins_(card_.addAt<MoneySelector>(kCoinsCorner, hub, MoneySelector::kCoins)),
      green_cash_(card_.addAt<MoneySelector>(kGreenCashCorner, hub, MoneySelector::kGreenCash)),
      lock_overlay_(addLockOverlay(body(), kCardRect)),
      waiting_mark_(addWaitingMark(body(), kOkRect.grown(-theme::kGap), "Waiting for the seller")),
      ok_button_(body().add<Button>(kOkRect, "Lock bid", theme::kMint)) {
    // Reads the member, because the parameter was moved from in the initialiser list.
    body().add<OfferedItemCard>(kItemRect, "On offer", offered_item_);
    body().add<TraderPortrait>(kPortraitRect, seller);
    card_.add<TextField>(kHeadingRect, theme::kHeading, "Your bid");
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) wireSlot(slot);
    addOptions();

    coins_.selected.connect(*this, [this](double amount) { sendTradeAction(hub_, word::kSetCoins, amount); });
    green_cash_.selected.connect(*this, [this](double amount) { sendTradeAction(hub_, word::kSetGreenCash, amount); });
    // Locks this window first, without waiting for an answer; unlockedOffer is the way back.
    ok_button_.onTap([this] {
        lockOffer();
        sendTradeAction(hub_, word::kLock);
    });
    body().add<Button>(kLeaveRect, "Leave trade", theme::kCoral).onTap([this] {
        hub_.feature<OfferTrade>().leaveCurrentOffer();
    });
    // The picker is a window of its own, opened through hub_.windows, so it has to be closed along
    // with this one.
    removed.connect(*this, [this] { closePicker(); });

    // Also gives the hint its first text.
    setLocked(false);
    setAlpha(0);
    tween({.alpha = 1}, kFadeIn);
}

void BuyerWindow::wireSlot(std::size_t slot) {
    ItemIcon& target = *slots_[slot];
    plus_marks_[slot] = &target.add<Sprite>(kPlusRect, icon("plus", theme::kMuted));
    target.entered.connect(*this, [this, slot] { onSlotOver(slot); });
    // Runs for filled slots too, which shrinks a slot that grew while empty and was filled before
    // the pointer left.
    target.left.connect(*this, [&target] { target.tween({.scale = kSlotScale}, kSlotShrinking); });
    target.tapped.connect(*this, [this, slot] { onSlotTap(slot); });
}

void BuyerWindow::addOptions() {
    item_options_.add<Button>(kAddRect, icon("plus"), "add", theme::kMint).onTap([this] { addCurrentItem(); });
    item_options_.add<Button>(kRemoveRect, icon("close"), "remove", theme::kCoral).onTap([this] {
        removeCurrentItem();
    });
    trade_options_.add<Button>(kMaxRect, "Max", theme::kSky).onTap([this] { maxCurrentItem(); });
    // None empties the slot just as the remove button does, so no item stays in the bid with a
    // count of zero.
    trade_options_.add<Button>(kMinRect, "None").onTap([this] { removeCurrentItem(); });
    hideOptions();
}

// An empty slot only grows and makes a sound: the current slot and the options stay as they are. A
// filled one becomes current and gets the options moved onto it.
void BuyerWindow::onSlotOver(std::size_t slot) {
    if (bid_.slots[slot].code.empty()) {
        hub_.device.audio.play("blub");
        slots_[slot]->tween({.scale = kPointedSlotScale}, kSlotGrowing);
        return;
    }
    current_slot_ = slot;
    item_options_.setPosition(slots_[slot]->position());
    item_options_.show();
    showTradeOptions();
}

void BuyerWindow::onSlotTap(std::size_t slot) {
    // The options must not go on naming one slot while they act on another.
    if (std::exchange(current_slot_, slot) != slot) hideOptions();
    // Copied once and reused for later pickers. mostOfCurrentItem reads the vault itself, so the
    // limit on a count follows changes that these counts do not show.
    if (!picker_counts_) picker_counts_ = hub_.records.vault().items;
    picker_ = hub_.windows.open<OfferPicker>(
        hub_, *picker_counts_,
        OfferPicker::Picked(*this, [this, slot](const ItemCode& code) { itemSelect(slot, code); }));
}

// Each refusal returns before the current slot or the bid is touched, so nothing is sent.
void BuyerWindow::itemSelect(std::size_t slot, const ItemCode& code) {
    if (isBlackListed(code)) return hub_.dialogs.alert(refusal::kBlackListed);
    if (code == offered_item_) return hub_.dialogs.alert("You cannot give the item that is being offered!");
    if (bid_.holds(code)) return hub_.dialogs.alert("You're offering that item already!");
    // Set again from the tapped slot, since pointing at another filled slot while the picker was
    // open may have moved current_slot_.
    current_slot_ = slot;
    setCurrentSlot({code});
    showTradeOptions();
}

// With 3 bid and 5 allowed this sends 4; at 5 it does nothing. The braces build a new ItemCount
// before setCurrentSlot overwrites the entry that `current` refers to.
void BuyerWindow::addCurrentItem() {
    const ItemCount& current = bid_.slots[current_slot_];
    if (current.count < mostOfCurrentItem()) setCurrentSlot({current.code, current.count + 1});
}

// With 2 bid and 7 allowed it jumps to 7, and a second tap sends nothing because the count already
// matches. If none are allowed the slot is left alone.
void BuyerWindow::maxCurrentItem() {
    const ItemCount& current = bid_.slots[current_slot_];
    const std::int64_t most = mostOfCurrentItem();
    if (current.count < Bid::kMostOfAnItem && most > 0 && most != current.count) setCurrentSlot({current.code, most});
}

void BuyerWindow::removeCurrentItem() {
    // An empty content clears the slot, brings its plus mark back and tells the other side. The
    // options go next, as they would have no item to act on.
    setCurrentSlot({});
    hideOptions();
}

std::int64_t BuyerWindow::mostOfCurrentItem() const {
    return std::min(hub_.records.vault().count(bid_.slots[current_slot_].code), Bid::kMostOfAnItem);
}

// Every change to the items of the bid passes through here. The entry is written first because the
// code and quantity texts are made from bid_ afterwards; the message carries those along with the
// one slot that changed.
void BuyerWindow::setCurrentSlot(const ItemCount& content) {
    bid_.slots[current_slot_] = content;
    const std::string quantity = std::to_string(content.count);
    showBidSlot(*slots_[current_slot_], content.code, quantity);
    plus_marks_[current_slot_]->setVisible(content.code.empty());
    sendTradeAction(hub_, word::kSetItems, bid_.codesText(), bid_.quantitiesText(), Bid::slotText(current_slot_),
                    content.code, quantity);
}

void BuyerWindow::showTradeOptions() {
    selected_text_.setText("Selected: " + bid_.slots[current_slot_].code);
    trade_options_.show();
    hint_.hide();
}

void BuyerWindow::hideOptions() {
    item_options_.hide();
    trade_options_.hide();
    hint_.show();
}

void BuyerWindow::closePicker() {
    // There is no picker until a slot has been tapped.
    if (picker_) picker_->remove();
}

// Whatever could change the bid is closed or covered from here on.
void BuyerWindow::lockOffer() {
    coins_.closeEntry();
    green_cash_.closeEntry();
    closePicker();
    // This brings the hint back, and setLocked then changes its text.
    hideOptions();
    setLocked(true);
}

void BuyerWindow::unlockedOffer() {
    setLocked(false);
    hub_.device.audio.play("drop");
}

// The waiting mark lies within the button's place, so one of the two is shown at a time. The
// overlay covers just the card, which leaves "Leave trade" within reach while the bid is locked.
void BuyerWindow::setLocked(bool locked) {
    lock_overlay_.setVisible(locked);
    waiting_mark_.setVisible(locked);
    ok_button_.setVisible(!locked);
    hint_.setText(locked ? "The seller can accept this bid now,\nor unlock it for you to change."
                         : "Tap a slot to bid an item.\nPoint at a filled slot to change how many.");
}

}  // namespace quorvale
