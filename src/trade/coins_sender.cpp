/*
 * Shows the gift dialog over a shaded backdrop and sends one gift to the lobby. CoinsSender owns
 * both nodes and removes itself when the dialog is removed, so the backdrop lasts as long as the
 * dialog that fades it.
 */
#include "trade/coins_sender.h"

#include "common/messages/auctions.h"
#include "common/widgets/balance_pill.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Give coins", .size = {300, 176}};
constexpr Rect kBalanceRect{162, 11, 96, 21};
constexpr Rect kPictureRect{14, 46, 76, 76};
constexpr Rect kReceiverRect{100, 46, 188, 26};
constexpr Rect kAmountRect{100, 78, 188, 26};
constexpr Rect kNoteRect{102, 106, 186, 20};
constexpr Rect kGiveRect{90, 134, 120, 30};

constexpr double kRestingY = kCanvas.centre().y - 43;
constexpr double kOpeningScale = 0.3;
constexpr double kClosingScale = 0.13;
constexpr Duration kMotionTime = 1s;
constexpr Duration kPressedTime = 480ms;

}  // namespace

CoinsSender::CoinsSender(AppRoot& hub) : Node(hub.stage) {
    Box& backdrop = add<Box>(kCanvas, BoxStyle{theme::kShade});
    add<GiveCoinsDialog>(hub, backdrop).removed.connect(*this, [this] { remove(); });
}

GiveCoinsDialog::GiveCoinsDialog(AppRoot& hub, Node& backdrop)
    : Window(hub.stage, kLayout),
      hub_(hub),
      backdrop_(backdrop),
      receiver_(addAmountField(body(), kReceiverRect, "Their player ID")),
      amount_(addAmountField(body(), kAmountRect, "Amount")),
      give_(body().add<Button>(kGiveRect, "Give", theme::kMint).onTap([this] { onGiveTap(); })) {
    body().add<BalancePill>(kBalanceRect).setAmount(hub.records.player_record.coins);
    body().add<Sprite>(kPictureRect, Art{"trade/coin_gift"});
    body().add<TextField>(kNoteRect, theme::kNote, "A player's ID is on their card.");
    setScale(kOpeningScale);
    tween({.y = kRestingY, .scale = 1}, kMotionTime);
}

void GiveCoinsDialog::onGiveTap() {
    const auto amount = platform::parseAmount(amount_.text());
    // A missing amount compares as less than any number, so unreadable text passes here and is
    // caught below. The limit also comes before the narrowing to 32 bits.
    if (amount > kLargestCoinGift) return hub_.dialogs.alert("Max: 50000 Coins!");
    // Each missing entry gets the focus, the receiver first, and nothing is sent until both are
    // there.
    if (receiver_.text().empty()) return receiver_.focus();
    if (!amount) return amount_.focus();
    hub_.net.lobby_connection.send(msg::kGiveTo, msg::kGiftCurrency, receiver_.text(), platform::toInt32(*amount));
    // The dialog stays for another 480 ms and then shrinks; a second tap in that time would send a
    // second gift.
    give_.setEnabled(false);
    after(kPressedTime, [this] { close(); });
}

void GiveCoinsDialog::close() {
    // Takes the same time as the shrinking, so the shade is gone when the dialog is.
    backdrop_.tween({.alpha = 0}, kMotionTime);
    shrinkAway({}, kClosingScale, kMotionTime, Ease::kExpoOut);
}

}  // namespace quorvale
