/*
 * Builds a row in two steps: the constructor adds a tappable frame and keeps the entry, and fill()
 * later spends that entry on the divider and both sides. Each side is laid out by addSide from its
 * own left edge, the icons first and the money after the last of them.
 */
#include "trade/trade_log_row.h"

#include <algorithm>
#include <utility>

#include "common/widgets/balance_pill.h"
#include "common/widgets/button.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr Rect kRect{-258, -20, 516, 56};
constexpr double kGotLeft = -250;
constexpr double kGaveLeft = 8;
constexpr Rect kDividerRect{-1, -13, 1.5, 42};

// From the left of a side.
constexpr Rect kCaptionRect{0, -19, 240, 17};
constexpr double kIconSize = 30;
constexpr Point kFirstIcon{15, 15};
constexpr double kIconPitch = 32;
constexpr Rect kNothingRect{0, 0, 100, 30};
constexpr double kMoneyWidth = 52;
constexpr double kMoneyHeight = 15;

}  // namespace

TradeLogRow::TradeLogRow(Stage& stage, TradeLogEntry entry, std::function<void()> opened)
    : Node(stage), entry_(std::move(entry)) {
    makeTappable(*this, add<Box>(kRect, theme::kRowBox), std::move(opened));
}

void TradeLogRow::fill() {
    if (!entry_) return;
    // Taking the entry out leaves the row marked as filled, so a later call adds nothing twice.
    const TradeLogEntry entry = *std::exchange(entry_, std::nullopt);
    add<Box>(kDividerRect, BoxStyle{theme::kPanel});
    addSide(kGotLeft, "Got: " + entry.id, theme::kMint, entry.got);
    addSide(kGaveLeft, "Gave: " + entry.counterpart, theme::kSun, entry.gave);
}

void TradeLogRow::addSide(double left, const std::string& caption, Color color, const TradeLogEntry::Goods& goods) {
    Node& side = addAt({left, 0});
    side.add<TextField>(kCaptionRect, theme::kBody.bolded().colored(color), caption);
    if (goods == TradeLogEntry::Goods{}) side.add<TextField>(kNothingRect, theme::kNote, "Nothing");

    Point centre = kFirstIcon;
    // Items past kShownItems are left out, and the money then follows the last one shown.
    for (std::size_t index = 0; index < std::min(goods.items.size(), TradeLogEntry::kShownItems); ++index) {
        side.addAt<ItemIcon>(centre, kIconSize, goods.items[index].code).setAmount(goods.items[index].count);
        centre.x += kIconPitch;
    }

    // One currency stands level with the icons; two stand one above the other.
    const double lines = goods.coins > 0 && goods.green_cash > 0 ? 2 : 1;
    // After two items centre.x is 15 + 2 * 32 = 79, so the money starts at 79 - 15 + 1 = 65. Its
    // top is 15 - 7.5 = 7.5 for one currency and 15 - 15 = 0 for two.
    Rect line{centre.x - kIconSize / 2 + 1, centre.y - lines * kMoneyHeight / 2, kMoneyWidth, kMoneyHeight};
    for (const auto& [mark, amount] : {std::pair{theme::kSun, goods.coins}, {theme::kMint, goods.green_cash}}) {
        // A currency left out takes no line, so green cash alone stands on the first.
        if (amount == 0) continue;
        side.add<BalancePill>(line, mark, BalancePill::Look::kBare).setAmount(amount);
        line.y += kMoneyHeight;
    }
}

}  // namespace quorvale
