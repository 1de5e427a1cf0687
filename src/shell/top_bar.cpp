/*
 * Lays out the bar and switches its middle between the balances and a spinner. A refresh that
 * starts brings up the spinner, and showBalances ends the wait with the figures from the player
 * record. The vault's signal sets the green cash and the pass badge separately, without ending the
 * wait.
 */
#include "shell/top_bar.h"

#include "common/widgets/icons.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"
#include "shell/settings_panel.h"
#include "shell/shell.h"

namespace quorvale {
namespace {

constexpr Rect kBarRect{-2, -2, 604, 35};
constexpr Rect kTitleRect{9, 4, 74, 23};
constexpr Rect kIdRect{85, 5, 84, 22};
constexpr Rect kCopyRect{170, 5, 38, 22};
constexpr Grid kBalances{{214, 6, 224, 20}, 3, 1, 4};
constexpr Rect kRefreshRect{442, 5, 22, 22};
constexpr Rect kPassRect{465, 4, 24, 24};
constexpr Rect kLeaveRect{549, 5, 45, 22};
constexpr double kSpinnerDiameter = 16;

constexpr std::string_view kPassItem = "tradingpass";

}  // namespace

// The id is placed inside markup, so it is escaped first and a character such as < shows as
// itself.
std::string idLineHtml(const PlayerId& player) {
    return "<font color='#C9C9C9'>Your ID:</font><font color='#FFFFFF'> " + platform::escapeHtml(player) + "</font>";
}

TopBar::TopBar(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    add<Box>(kBarRect, BoxStyle{theme::kPanel, 0, theme::kInk, 2});
    add<TextField>(kTitleRect, theme::kTitle, "Quorvale");
    id_line_ = &add<TextField>(kIdRect, theme::kBody.sized(10));

    balances_ = &add();
    coins_ = &balances_->add<BalancePill>(kBalances.cell(0));
    green_cash_ = &balances_->add<BalancePill>(kBalances.cell(1), theme::kMint);
    premium_cash_ = &balances_->add<BalancePill>(kBalances.cell(2), theme::kRare);
    coins_->setName("coins");
    green_cash_->setName("green cash");
    premium_cash_->setName("premium cash");
    // The spinner's box takes the same area as the three pills, so the switch moves nothing else.
    // Half of the height of 20 gives a radius of 10, which makes the ends fully round.
    refresh_stats_ = &add<Box>(kBalances.area, BoxStyle{theme::kWell, kBalances.area.height / 2});
    refresh_stats_->addAt<Spinner>(kBalances.area.centre(), kSpinnerDiameter);
    pass_badge_ = &add<Sprite>(kPassRect, itemArt(kPassItem));
    pass_badge_->setName("pass badge");
    addButtons();

    hub.records.refresh_started.connect(*this, [this] { setRefreshing(true); });
    hub.records.vault_refreshed.connect(*this, [this] { showVault(); });
    // A wait left over from before the restart ends here, and the badge stays hidden until a vault
    // refresh decides on it again.
    hub.events.started_up.connect(*this, [this] {
        setRefreshing(false);
        pass_badge_->hide();
    });
}

void TopBar::addButtons() {
    add<Button>(kCopyRect, "Copy").onTap([this] { onCopyTap(); });
    add<Button>(kRefreshRect, icon("refresh"), "refresh stats").onTap([this] { hub_.records.refreshRecords(); });
    add<Button>(kSettingsRect, "Settings").onTap([this] { hub_.windows.openOnce<SettingsPanel>(hub_); });
    add<Button>(kLeaveRect, "Leave", theme::kCoral).onTap([this] { hub_.shell().lobby.leave(); });
}

void TopBar::showId() {
    id_line_->setHtml(idLineHtml(hub_.identity.player_id));
}

// Green cash is left out because it comes from the vault, not from the player record.
void TopBar::showBalances() {
    coins_->setAmount(hub_.records.player_record.coins);
    premium_cash_->setAmount(hub_.records.player_record.premium_cash);
    setRefreshing(false);
}

void TopBar::showVault() {
    green_cash_->setAmount(hub_.records.vault().coins);
    pass_badge_->setVisible(hub_.records.hasItem(kPassItem));
}

// The two nodes share one area, so exactly one of them is visible after each call.
void TopBar::setRefreshing(bool refreshing) {
    balances_->setVisible(!refreshing);
    refresh_stats_->setVisible(refreshing);
}

// The whole line is copied, label included. If the clipboard already holds it, neither the copy
// nor the alert is repeated.
void TopBar::onCopyTap() {
    const std::string line = id_line_->text();
    if (hub_.device.desktop.clipboardText() == line) return;
    hub_.device.desktop.setClipboardText(line);
    hub_.dialogs.alert("Copied!");
}

}  // namespace quorvale
