/*
 * Lays out a currency's mark and an amount in one rectangle, with the text filling what the mark
 * leaves. The bare look has no box and no inset, and its text takes the currency's colour.
 */
#include "common/widgets/balance_pill.h"

#include <string>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr double kMarkSide = 14;

}  // namespace

BalancePill::BalancePill(Stage& stage, Rect rect, Color currency, Look look) : Node(stage) {
    const bool is_pill = look == Look::kPill;
    const double inset = is_pill ? 4 : 0;
    if (is_pill) add<Box>(rect, BoxStyle{theme::kWell, rect.height / 2});
    const Rect mark{rect.x + inset, rect.centre().y - kMarkSide / 2, kMarkSide, kMarkSide};
    add<Sprite>(mark, coinArt(currency));
    // For a pill from x = 0 to 80, the mark spans 4 to 18 and the text 22 to 76.
    const Rect line = Rect::between({mark.right() + 4, rect.y}, {rect.right() - inset, rect.bottom()});
    text_ = &add<TextField>(line, theme::kBody.bolded().colored(is_pill ? theme::kPaper : currency), "0");
}

void BalancePill::setAmount(std::int64_t amount) {
    text_->setText(std::to_string(amount));
}

}  // namespace quorvale
