/*
 * Shows one currency's amount as a pill, and swaps it for a text field when the currency button is
 * tapped. The OK button and submitting the field both end in the same check, which either alerts
 * and leaves the field open or updates the pill, emits the amount and swaps back.
 */
#include "trade/money_selector.h"

#include "common/widgets/balance_pill.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"
#include "trade/bid_view.h"

namespace quorvale {
namespace {

constexpr Rect kButtonRect{0, 0, 92, 24};
constexpr Rect kAmountRect{98, 0, 160, 24};
constexpr Rect kFieldRect{98, 0, 114, 24};
constexpr Rect kOkRect{218, 0, 40, 24};

}  // namespace

const MoneySelector::Currency MoneySelector::kCoins{"Coins", theme::kSun, coinsText,
                                                    [](const AppRoot& hub) { return hub.records.player_record.coins; }};
const MoneySelector::Currency MoneySelector::kGreenCash{"Green cash", theme::kMint, greenCashText,
                                                        [](const AppRoot& hub) { return hub.records.vault().coins; }};

MoneySelector::MoneySelector(AppRoot& hub, const Currency& currency)
    : Node(hub.stage),
      hub_(hub),
      currency_(currency),
      pill_(add<BalancePill>(kAmountRect, currency.color)),
      entry_(add()),
      field_(addAmountField(entry_, kFieldRect, "Amount")) {
    pill_.text().setText(currency.text(0));
    add<Button>(kButtonRect, currency.caption, currency.color).onTap([this] {
        setEntryOpen(true);
        field_.focus();
    });
    entry_.add<Button>(kOkRect, "OK").onTap([this] { onOkTap(); });
    field_.submitted.connect(*this, [this] { onOkTap(); });
    closeEntry();
}

void MoneySelector::setEntryOpen(bool open) {
    entry_.setVisible(open);
    pill_.setVisible(!open);
    // The focus is dropped only if this field holds it, so that closing an entry does not take the
    // focus from another field.
    if (!open && stage().input.focus() == &field_) stage().input.setFocus(nullptr);
}

// The limit is tested before the balance and before the cast, which relies on it fitting 32 bits.
// Text that gives no amount gets the second alert. With a balance of 500, 500 passes and 501 is
// refused.
void MoneySelector::onOkTap() {
    const std::optional<std::int64_t> typed = platform::parseAmount(field_.text());
    if (typed && *typed > Bid::kMostMoney) return hub_.dialogs.alert("Too many coins!");
    if (!typed || *typed > currency_.balance(hub_)) return hub_.dialogs.alert("You dont have enough coins!");
    const auto amount = static_cast<std::int32_t>(*typed);
    pill_.text().setText(currency_.text(amount));
    selected.emit(amount);
    closeEntry();
}

}  // namespace quorvale
