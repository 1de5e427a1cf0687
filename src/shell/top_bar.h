#pragma once

#include <string>

#include "common/widgets/balance_pill.h"
#include "shell/app_root.h"

namespace quorvale {

// "Your ID:" and the id.
std::string idLineHtml(const PlayerId& player);

// The main screen's upper edge: the id line, the balances, the settings and the way out.
class TopBar : public Node {
public:
    static constexpr Rect kSettingsRect{490, 5, 55, 22};

    explicit TopBar(AppRoot& hub);

    void showId();
    // Ends the waiting that a refresh began, with whatever the hub holds now.
    void showBalances();

private:
    void addButtons();
    void showVault();
    void setRefreshing(bool refreshing);
    void onCopyTap();

    AppRoot& hub_;
    TextField* id_line_;
    Node* balances_;
    BalancePill* coins_;
    BalancePill* green_cash_;
    BalancePill* premium_cash_;
    Node* refresh_stats_;
    Node* pass_badge_;
};

}  // namespace quorvale
