/*
 * Supplies the building blocks of a bid's display: a row of item slots, texts for amounts, a lock
 * frame and a waiting mark. The builders add their nodes to the given parent and return handles to
 * them, so the caller can fill, show or hide them later.
 */
#include "trade/bid_view.h"

#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/waiting_overlay.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr double kSlotSize = 54;

constexpr BoxStyle kLockBox{theme::kInk.faded(0.15), theme::kWellBox.radius, theme::kSun, 2};
// From the overlay's top right corner.
constexpr Rect kLockTag{-74, 0, 74, 20};
constexpr Rect kPadlock{-68, 3, 14, 14};
constexpr Rect kLockCaption{-51, 0, 48, 20};

constexpr double kRingDiameter = 16;

}  // namespace

BidSlots addBidSlots(Node& parent, Rect row, double scale) {
    // The row is split into one column per slot, and each icon is put at the centre of its cell.
    const Grid grid{.area = row, .columns = Bid::kSlots};
    BidSlots slots{};
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index] = &parent.addAt<ItemIcon>(grid.cell(index).centre(), kSlotSize);
        slots[index]->setScale(scale);
        slots[index]->setName("slot " + Bid::slotText(index));
    }
    return slots;
}

void showBidSlot(ItemIcon& slot, const ItemCode& code, std::string_view quantity) {
    slot.show(code);
    // The comparison is with the exact text, so "1" leaves the count blank and "3" shows as it is.
    slot.setAmountText(quantity == "1" ? "" : quantity);
}

std::string coinsText(std::int32_t amount) {
    return platform::concat(amount, " Coins");
}

std::string greenCashText(std::int32_t amount) {
    return platform::concat(amount, " GCs");
}

Node& addLockOverlay(Node& parent, Rect rect) {
    Node& overlay = parent.add<Box>(rect, kLockBox);
    // The tag hangs from the frame's top right corner, given in the same coordinates as rect. For
    // a rect that ends at 210, the tag spans 136 to 210.
    Node& tag = overlay.addAt<Box>({rect.right(), rect.y}, kLockTag, BoxStyle{theme::kSun, kLockBox.radius});
    tag.add<Sprite>(kPadlock, icon("lock"));
    tag.add<TextField>(kLockCaption, theme::kOnPaper.bolded(), "Locked");
    overlay.hide();
    return overlay;
}

// One plain node holds both the ring and the text, so hiding it hides both. With rect.x at 0 the
// ring spans 0 to 16, and the text starts one gap after that and runs to the right edge.
Node& addWaitingMark(Node& parent, Rect rect, std::string_view text) {
    Node& mark = parent.add();
    mark.addAt<Spinner>({rect.x + kRingDiameter / 2, rect.centre().y}, kRingDiameter);
    const Point text_corner{rect.x + kRingDiameter + theme::kGap, rect.y};
    mark.add<TextField>(Rect::between(text_corner, {rect.right(), rect.bottom()}), theme::kNote, text);
    return mark;
}

}  // namespace quorvale
