/*
 * Lays out a cached strip of name, coins and two disabled buttons, and fades it as a whole at each
 * toggle.
 */
#include "trade/city/esc_menu.h"

#include "common/widgets/balance_pill.h"
#include "common/widgets/button.h"

namespace quorvale {
namespace {

constexpr Rect kPanel{0, 0, 296, 34};
constexpr Rect kName{10, 5, 92, 24};
constexpr Rect kCoins{106, 6, 84, 22};
constexpr Rect kInventory{195, 5, 50, 23};
constexpr Rect kMap{249, 5, 41, 23};

}  // namespace

EscMenu::EscMenu(Stage& stage, std::string_view name, std::int64_t coins) : Node(stage) {
    add<Box>(kPanel, theme::kPanelBox);
    add<TextField>(kName, theme::kStrong, name);
    add<BalancePill>(kCoins).setAmount(coins);
    add<Button>(kInventory, "Items").setEnabled(false);
    add<Button>(kMap, "Map").setEnabled(false);
    setCached(true);
}

// A whole fade takes a second.
void EscMenu::toggle() {
    active_ = !active_;
    setPointerEnabled(active_);
    // The time is the alpha still to cover: turned back at 0.3 on the way out, the strip needs 0.7
    // seconds to return.
    tween({.alpha = active_ ? 1 : 0}, platform::fromSeconds(active_ ? 1 - alpha() : alpha()), Ease::kLinear);
}

}  // namespace quorvale
