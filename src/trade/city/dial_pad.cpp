/*
 * Lets the player tap in a number and reports it on OK, or reports a cancel. The digit and delete
 * keys go through setNumber(), which keeps the text, the display and the hint in step.
 */
#include "trade/city/dial_pad.h"

#include "common/widgets/button.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr Rect kDisplay{8, 8, 144, 26};
constexpr Grid kKeys{{8, 40, 144, 106}, 3, 4, 5};
constexpr Rect kOkRect{8, 151, 144, 24};
constexpr std::string_view kFirstKeys = "123456789";
// The digits 1 to 9 fill cells 0 to 8, which leaves 9 to 11 for the bottom row.
constexpr std::size_t kCancelCell = 9;
constexpr std::size_t kZeroCell = 10;
constexpr std::size_t kDeleteCell = 11;
constexpr std::size_t kMostDigits = 12;

}  // namespace

DialPad::DialPad(Stage& stage) : Node(stage) {
    add<Box>(kDisplay, BoxStyle{theme::kPanel, 6});
    display_ = &add<TextField>(kDisplay, theme::kTitle.centred());
    hint_ = &add<TextField>(kDisplay, theme::kNote.centred(), "A player's number");

    const auto add_digit = [this](std::size_t cell, char digit) {
        add<Button>(kKeys.cell(cell), std::string(1, digit)).onTap([this, digit] { setNumber(number_ + digit); });
    };
    for (std::size_t cell = 0; cell < kFirstKeys.size(); ++cell) add_digit(cell, kFirstKeys[cell]);
    add_digit(kZeroCell, '0');
    add<Button>(kKeys.cell(kCancelCell), icon("close"), "Cancel", theme::kCoral).onTap([this] { cancelled.emit(); });
    add<Button>(kKeys.cell(kDeleteCell), icon("backspace"), "Delete", theme::kSky).onTap([this] {
        if (!number_.empty()) setNumber(number_.substr(0, number_.size() - 1));
    });
    // Reports the number as it stands, even when empty, and leaves it on the display.
    add<Button>(kOkRect, "OK", theme::kMint).onTap([this] { dialled.emit(number_); });
}

void DialPad::setNumber(std::string number) {
    // A thirteenth digit is dropped and the twelve before it stay. The number is kept as text, so
    // leading zeros survive.
    if (number.size() > kMostDigits) return;
    number_ = std::move(number);
    display_->setText(number_);
    hint_->setVisible(number_.empty());
}

}  // namespace quorvale
