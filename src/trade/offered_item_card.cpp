#include "trade/offered_item_card.h"

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr double kIconSize = 48;
constexpr double kCaptionHeight = 14;

}  // namespace

OfferedItemCard::OfferedItemCard(Stage& stage, Rect rect, std::string_view caption, const ItemCode& item)
    : Node(stage) {
    add<Box>(rect, theme::kRowBox);
    const Rect icon{rect.x + theme::kGap, rect.centre().y - kIconSize / 2, kIconSize, kIconSize};
    addAt<ItemIcon>(icon.centre(), kIconSize, item);

    const Rect words = Rect::between({icon.right() + theme::kGap, icon.y}, {rect.right() - 2, icon.bottom()});
    add<TextField>(Rect{words.x, words.y, words.width, kCaptionHeight}, theme::kNote, caption);
    add<TextField>(Rect{words.x, words.y + kCaptionHeight, words.width, words.height - kCaptionHeight},
                   theme::kBody.bolded().block(), itemName(item));
}

}  // namespace quorvale
