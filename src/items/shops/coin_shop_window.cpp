/*
 * Shows the player's coins above a scrolling list of things to buy. The balance is read from the
 * player record at once and then every five seconds. The list stays empty until the vault refresh
 * calls back, because each row asks the records on construction whether its item is owned. The
 * extra tries come first, in a row of their own that sends just a count.
 */
#include "items/shops/coin_shop_window.h"

#include "common/messages/shops.h"
#include "common/widgets/layout.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Coin shop", .size = {342, 322}, .scale = 0.7};
constexpr Rect kBalanceRect{211, 11, 86, 22};
constexpr Rect kListRect{12, 47, 319, 260};
constexpr BarScrolling kScrolling{.tail = 15, .glide = 300ms};
constexpr double kRowPitch = 65;

constexpr Rect kTriesLabelRect{9, 6, 64, 47};
constexpr Grid kTriesButtons{{76, 7, 216, 26}, 4, 1, 4};
constexpr Grid kTriesPriceCells{{83, 37, 216, 17}, 4, 1, 4};

constexpr double kSlideDistance = 200;
// A factor on the layout's scale: 0.83 / 0.8 is 1.0375, so a window of scale 0.7 swells to about
// 0.726 before it settles.
constexpr double kOvershoot = 0.83 / 0.8;
constexpr Duration kBalancePeriod = 5s;

}  // namespace

CoinShopWindow::CoinShopWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      balance_(body().add<BalancePill>(kBalanceRect)),
      list_(body().add<BarScrollList>(kListRect, "", kScrolling)) {
    animateIn();
    showBalance();
    stage().clock.every(balance_timer_, kBalancePeriod, [this] { showBalance(); });
    waiting().show();
    hub.records.refreshVault({*this, [this] { showItems(); }});
}

// Stops the balance timer first, so that it does not tick on while the window shrinks.
void CoinShopWindow::close() {
    balance_timer_.cancelAll();
    shrinkAway({}, 0.5);
}

// The slide starts 200 to the left of the centre and runs alongside the scaling, which swells for
// 100 ms and then settles in 200 ms. The body fades in separately.
void CoinShopWindow::animateIn() {
    setX(kLayout.centre.x - kSlideDistance);
    tween({.x = kLayout.centre.x}, 500ms, Ease::kElasticOut);
    tween({.scale = kLayout.scale * kOvershoot}, 100ms, Ease::kLinear).then([this] {
        tween({.scale = kLayout.scale}, 200ms, Ease::kLinear);
    });
    body().setAlpha(0);
    body().tween({.alpha = 1, .delay = 50ms}, 300ms);
}

void CoinShopWindow::showBalance() {
    balance_.setAmount(hub_.records.player_record.coins);
}

void CoinShopWindow::showItems() {
    waiting().hide();
    addTriesRow();
    double y = 0;
    // The pitch is added before the row is placed, so the first item lands at 65 and the second at
    // 130. That leaves 0 to the tries row, and a gap of 6 between rows 59 high.
    for (const CoinShopItem& item : kCoinShopItems) list_.content().addAt<CoinShopRow>({0, y += kRowPitch}, hub_, item);
    list_.update();
}

void CoinShopWindow::addTriesRow() {
    Box& row =
        list_.content().add<Box>(Rect{0, 0, CoinShopRow::kSize.width, CoinShopRow::kSize.height}, theme::kRowBox);
    row.add<TextField>(kTriesLabelRect, theme::kBody.bolded().block(), "Event code tries");
    for (std::size_t index = 0; index < kTriesPrices.size(); ++index) {
        // Prices are stored from one try upwards, so index 2 is the button "+3" with the price
        // 125. The message carries the 3 and not the price.
        const auto tries = static_cast<std::int32_t>(index + 1);
        row.add<Button>(kTriesButtons.cell(index), platform::concat('+', tries), theme::kSky).onTap([this, tries] {
            hub_.net.lobby_connection.send(msg::kBuyExtra, msg::kTries, tries);
        });
        row.add<BalancePill>(kTriesPriceCells.cell(index), theme::kSun, BalancePill::Look::kBare)
            .setAmount(kTriesPrices[index]);
    }
}

}  // namespace quorvale
