/*
 * Shows a received item as an icon that swells to one and a half times its size while it fades,
 * and removes itself after six seconds. Before it draws anything, a new notice rearranges the row
 * that it joins.
 */
#include "items/gifts/received_item_notice.h"

#include <algorithm>
#include <vector>

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr double kIconSide = 58;
constexpr Rect kNameRect{-43, 32, 86, 16};
constexpr double kPitch = 92;
constexpr std::size_t kMostInRow = 6;
constexpr double kFinalScale = 1.5;
constexpr Duration kLife = 6s;

// Spreads the newest notices evenly about the centre.
void lineUp(const Node& layer, Node& newcomer) {
    std::vector<Node*> notices;
    for (const auto& node : layer.children()) {
        if (dynamic_cast<ReceivedItemNotice*>(node.get())) notices.push_back(node.get());
    }
    // The newcomer is still being constructed and not yet a child of the layer, so it is added by
    // hand, as the last and newest.
    notices.push_back(&newcomer);
    const std::size_t count = std::min(notices.size(), kMostInRow);
    // Goes from right to left, newest first. Three notices stand at 92, 0 and -92 from the centre;
    // with more than six, the older ones stay where they were.
    double x = kCanvas.centre().x + kPitch * (count - 1) / 2;
    for (std::size_t back = 1; back <= count; ++back, x -= kPitch) notices[notices.size() - back]->setX(x);
}

}  // namespace

ReceivedItemNotice::ReceivedItemNotice(AppRoot& hub, const ItemCode& code, std::int32_t amount) : Node(hub.stage) {
    setPointerEnabled(false);
    setPosition(kCanvas.centre());
    lineUp(hub.layers.windows, *this);

    add<ItemIcon>(kIconSide, code).setAmount(amount);
    // An item that the catalogue doesn't know gets no name plate.
    if (findItem(code)) {
        auto& plate = add<Box>(kNameRect, BoxStyle{theme::kInk, kNameRect.height / 2});
        const auto& name = add<TextField>(kNameRect, theme::kBody.sized(10).bolded().centred(), itemName(code));
        // The plate is 16 wider than the text, but at most 86.
        const double width = std::min(name.textSize().width + kNameRect.height, kNameRect.width);
        plate.setRect(Rect::centred({width, kNameRect.height}, kNameRect.centre()));
    }
    setCached(true);
    tween({.scale = kFinalScale, .alpha = 0}, kLife, Ease::kLinear).then([this] { remove(); });
}

}  // namespace quorvale
