/*
 * Builds one row of the coin shop and sends its purchase. A tap sends the item's code over the
 * lobby connection for a badge, or over the mini-game connection for the rest. A message that went
 * out swaps the button for the spinner. After a delay the vault is refreshed, and what the records
 * then hold decides how the row looks, so the row itself stores no owned flag.
 */
#include "items/shops/coin_shop_row.h"

#include "common/messages/shops.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr Point kIconCentre{31, 29.5};
constexpr double kIconSide = 48;
constexpr Rect kLabelRect{66, 12, 152, 20};
constexpr Rect kPriceRect{66, 33, 120, 18};
constexpr Rect kBuyRect{223, 14, 68, 30};
constexpr double kLoaderSize = 22;
constexpr TextStyle kOwnedStyle = theme::kBody.bolded().colored(Color::rgb(0x8CF5C4));

// Counted from the send. A vault read at once could come before the purchase is in it.
constexpr Duration kRecheckDelay = 1500ms;

// Hands its argument back, so that a caller can alert and branch in one expression.
bool alertUnlessSent(AppRoot& hub, bool sent) {
    if (!sent) hub.dialogs.alert("Join a lobby to buy this.");
    return sent;
}

}  // namespace

bool sendBuy(AppRoot& hub, std::string_view code) {
    return alertUnlessSent(hub, hub.net.minigame_connection.send(msg::kBuy, hub.identity.player_id, code));
}

// Keeps a reference to the item, which must therefore outlive the row. The entries of
// kCoinShopItems do, as they are static.
CoinShopRow::CoinShopRow(AppRoot& hub, const CoinShopItem& item)
    : Node(hub.stage),
      hub_(hub),
      item_(item),
      background_(add<Box>(Rect{0, 0, kSize.width, kSize.height}, theme::kRowBox)),
      price_(add<BalancePill>(kPriceRect, theme::kSun, BalancePill::Look::kBare)),
      owned_note_(add<TextField>(kPriceRect, kOwnedStyle, "Owned")),
      buy_btn_(add<Button>(kBuyRect, "Buy", theme::kMint).onTap([this] { onBuyTap(); })),
      loader_(addAt<Spinner>(kBuyRect.centre(), kLoaderSize)) {
    addAt<ItemIcon>(kIconCentre, kIconSide, item.code);
    add<TextField>(kLabelRect, theme::kStrong.sized(13), item.label);
    price_.setAmount(item.price);
    // Comes last because it picks between the price and the owned note, which share one rectangle,
    // and hides the loader.
    showWhetherOwned();
}

void CoinShopRow::onBuyTap() {
    const bool sent =
        item_.is_badge ? alertUnlessSent(hub_, hub_.net.lobby_connection.send(msg::kBuyExtra, msg::kBadge, item_.code))
                       : sendBuy(hub_, item_.code);
    if (!sent) return;
    buy_btn_.hide();
    loader_.show();
    after(kRecheckDelay, [this] { hub_.records.refreshVault({*this, [this] { showWhetherOwned(); }}); });
}

// Also ends the wait after a purchase: if the vault still lacks the item, the price and the Buy
// button come back for another try.
void CoinShopRow::showWhetherOwned() {
    const bool owned = hub_.records.hasItem(item_.code);
    background_.setFill(owned ? theme::kRowOwned : theme::kRow);
    owned_note_.setVisible(owned);
    price_.setVisible(!owned);
    buy_btn_.setVisible(!owned);
    loader_.hide();
}

}  // namespace quorvale
