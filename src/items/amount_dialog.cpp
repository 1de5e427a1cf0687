/*
 * Builds a dialog from an item's icon, a field for the amount and two buttons. The Add button and
 * submitting the field take the same path, which emits the text as it stands, neither parsed nor
 * checked.
 */
#include "items/amount_dialog.h"

#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr Size kSize{250, 148};
constexpr Point kCentre{300, 200};
constexpr Point kIconCentre{37, 69};
constexpr double kIconSide = 48;
constexpr Rect kAmountRect{70, 55, 168, 28};
constexpr Grid kButtons{{12, 106, 226, 30}, 2};

}  // namespace

AmountDialog::AmountDialog(Stage& stage, std::string_view caption, const ItemCode& item, std::string_view first_amount)
    : Window(stage, {.title = caption, .size = kSize, .centre = kCentre, .closable = false}),
      amount_(addAmountField(body(), kAmountRect, "Amount")) {
    body().addAt<ItemIcon>(kIconCentre, kIconSide, item);
    body().add<Button>(kButtons.cell(0), "Cancel").onTap([this] { close(); });
    body().add<Button>(kButtons.cell(1), "Add", theme::kMint).onTap([this] { onAddTap(); });
    amount_.setText(first_amount);
    amount_.submitted.connect(*this, [this] { onAddTap(); });
    amount_.focus();
}

void AmountDialog::onAddTap() {
    // The dialog stays open here, so a second tap emits again unless a listener has closed it.
    added.emit(amount_.text());
}

}  // namespace quorvale
