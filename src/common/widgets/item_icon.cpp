/*
 * Finds an item's art by its code and paints it in a square, over a paper tile if the ground asks
 * for one. show() sets the code and the art together, and paint() works from those two. The amount
 * is separate: setAmountText() builds it as a child box with a text field, so a change of item
 * leaves it alone.
 */
#include "common/widgets/item_icon.h"

#include <algorithm>

#include "common/catalogue.h"

namespace quorvale {
namespace {

// Shares of the icon's size.
constexpr double kCornerShare = 0.16;
constexpr double kPaddingShare = 0.06;
constexpr double kAmountShare = 0.255;

constexpr double kSmallestAmount = 9;
constexpr double kBadgePadding = 2.5;
constexpr double kBadgeHeightShare = 1.3;  // Of the amount's size.

}  // namespace

Art itemArt(std::string_view code) {
    const CatalogueItem* item = findItem(code);
    return item ? Art{item->art, item->palette} : Art{};
}

ItemIcon::ItemIcon(Stage& stage, double size, std::string_view code, Ground ground)
    : Node(stage), square_(Rect::centred({size, size})), ground_(ground) {
    show(code);
}

bool ItemIcon::show(std::string_view code) {
    art_ = itemArt(code);
    // A catalogue item whose art has no name counts as not found too.
    const bool found = !art_.name.empty();
    code_ = found ? code : "";
    invalidate();
    return found;
}

// Builds the badge anew. At a size of 30 the amount would be 7.65, so the floor of 9 applies and
// the badge is 11.7 high.
void ItemIcon::setAmountText(std::string_view text) {
    if (badge_) badge_->remove();
    badge_ = nullptr;
    amount_ = nullptr;
    if (text.empty()) return;

    const double size = std::max(kSmallestAmount, square_.width * kAmountShare);
    const double height = size * kBadgeHeightShare;
    badge_ = &add<Box>(Rect{}, BoxStyle{theme::kInk, height / 2});
    // Measured with room to spare: a long amount grows out to the left rather than being cut.
    amount_ = &badge_->add<TextField>(kCanvas, theme::kBody.sized(size).bolded().centred().on(theme::kInk), text);
    // Never narrower than it is high, so that a single digit sits in a round badge.
    const double width = std::max(height, amount_->textSize().width + 2 * kBadgePadding);
    const Rect corner{square_.right() - width, square_.bottom() - height, width, height};
    badge_->setRect(corner);
    amount_->setRect(corner);
}

std::string ItemIcon::amountText() const {
    return amount_ ? amount_->text() : "";
}

void ItemIcon::paint(platform::Painter& painter) const {
    Rect picture = square_;
    if (ground_ == Ground::kPaper) {
        BoxStyle tile = theme::kPaperBox;
        tile.radius = square_.width * kCornerShare;
        painter.drawBox(square_, tile);
        picture = square_.grown(-square_.width * kPaddingShare);
    }
    if (!code_.empty()) painter.drawArt(picture, art_);
}

}  // namespace quorvale
