/*
 * Lays out a card from the rectangle it is given: a square icon at the top left, the caption to
 * its right and the item's name in the strip beneath.
 */
#include "trade/offered_item_card.h"

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr double kIconSize = 44;

}  // namespace

OfferedItemCard::OfferedItemCard(Stage& stage, Rect rect, std::string_view caption, const ItemCode& item)
    : Node(stage) {
    add<Box>(rect, theme::kRowBox);
    const Rect inner = rect.grown(-theme::kGap);
    const Rect icon{inner.x, inner.y, kIconSize, kIconSize};
    addAt<ItemIcon>(icon.centre(), kIconSize, item);
    add<TextField>(Rect::between({icon.right() + theme::kGap, icon.y}, {inner.right(), icon.bottom()}),
                   theme::kBody.colored(theme::kSun).bolded(), caption);
    // The name gets what the icon leaves. In a card 70 high that is 70 - 44 = 26, less one gap, so
    // a card must be taller than the icon and a gap together.
    add<TextField>(Rect::between({inner.x, icon.bottom()}, {inner.right(), rect.bottom()}), theme::kBody.bolded(),
                   itemName(item));
}

}  // namespace quorvale
