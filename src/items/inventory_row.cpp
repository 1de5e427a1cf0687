/*
 * Builds one row from left to right: the icon, the name with its description, and a button whose
 * caption and colour depend on whether the item is worn. The row sends no message itself: a tap
 * emits a signal, and the listener does the rest.
 */
#include "items/inventory_row.h"

#include "common/catalogue.h"
#include "common/widgets/button.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/waiting_overlay.h"

namespace quorvale {
namespace {

constexpr double kIconSide = 48;
constexpr double kTextX = 64;
constexpr double kLineHeight = 18;
constexpr Size kButtonSize{70, 30};
constexpr double kButtonInset = 10;
constexpr double kSpinnerSide = 20;

}  // namespace

InventoryRow::InventoryRow(Stage& stage, double width, const ItemCode& code, bool worn) : Node(stage) {
    setName(code);
    add<Box>(Rect{0, 0, width, kHeight}, BoxStyle{worn ? theme::kRowOwned : theme::kRow, theme::kRowBox.radius});
    addAt<ItemIcon>({kHeight / 2, kHeight / 2}, kIconSide, code);

    const Rect button_rect = Rect::centred(kButtonSize, {width - kButtonInset - kButtonSize.width / 2, kHeight / 2});
    const std::string description = itemDescription(code);
    // Centres the text: two lines start at 30 - 18 = 12, and a name without a description at 30 -
    // 9 = 21.
    const double top = kHeight / 2 - (description.empty() ? kLineHeight / 2 : kLineHeight);
    const Rect line{kTextX, top, button_rect.x - kTextX - theme::kGap, kLineHeight};
    add<TextField>(line, theme::kStrong, itemName(code));
    add<TextField>(line.moved({0, kLineHeight}), theme::kNote.colored(theme::kSun), description);

    Button& button = add<Button>(button_rect, worn ? "Unwear" : "Wear", worn ? theme::kCoral : theme::kMint);
    button.onTap([this, &button] {
        button.hide();
        addAt<Spinner>(button.position(), kSpinnerSide);
        // Comes last, since a listener may replace the rows during the emit, as the inventory does
        // when its message can't be sent.
        toggled.emit();
    });
}

}  // namespace quorvale
