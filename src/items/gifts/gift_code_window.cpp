/*
 * Runs two forms side by side, one that redeems a code and one that only checks it. Each sends its
 * code as a task, and the answers come back later through the public methods. A refusal gives the
 * redeeming form back for another try, while a reveal replaces it for the rest of the window's
 * life. The pointer to the reveal's note doubles as the sign that this has happened.
 */
#include "items/gifts/gift_code_window.h"

#include "common/catalogue.h"
#include "common/messages/shops.h"
#include "common/widgets/item_icon.h"
#include "items/gifts/spotlight.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Gift codes", .size = {360, 272}};

constexpr Rect kRedeemRect{12, 44, 336, 112};
constexpr Rect kGiftRect{22, 58, 82, 82};
constexpr Rect kRedeemHeadingRect{114, 56, 224, 22};
constexpr Rect kRedeemFieldRect{114, 84, 162, 30};
constexpr Rect kOkRect{282, 84, 56, 30};
constexpr Rect kRedeemNoteRect{114, 120, 224, 20};
constexpr double kLoaderSize = 22;

constexpr Rect kRevealLightRect{12, 44, 112, 112};
constexpr double kRevealSide = 76;
constexpr Rect kRevealNameRect{136, 52, 202, 24};
constexpr Rect kRevealNoteRect{136, 75, 202, 18};

constexpr Rect kCheckRect{12, 164, 336, 96};
constexpr Rect kCheckHeadingRect{22, 171, 316, 22};
constexpr Rect kCheckFieldRect{22, 197, 234, 30};
constexpr Rect kCheckButtonRect{262, 197, 76, 30};
constexpr Rect kStatusRect{22, 233, 316, 20};

// Set on both fields, so that a code that fits the one fits the other.
constexpr std::size_t kLongestCode = 64;

}  // namespace

GiftCodeWindow::GiftCodeWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      redeem_panel_(body().add<Box>(kRedeemRect, theme::kRowBox)),
      redeem_field_(addField(redeem_panel_, kRedeemFieldRect, "Code to redeem")),
      ok_btn_(redeem_panel_.add<Button>(kOkRect, "OK", theme::kMint).onTap([this] { onOkTap(); })),
      loader_(redeem_panel_.addAt<Spinner>(kOkRect.centre(), kLoaderSize)),
      redeem_note_(redeem_panel_.add<TextField>(kRedeemNoteRect, theme::kBody.bolded().colored(theme::kCoral))),
      check_field_(addField(body().add<Box>(kCheckRect, theme::kRowBox), kCheckFieldRect, "Code to check")),
      status_(body().add<TextField>(kStatusRect, theme::kBody)) {
    redeem_panel_.add<Sprite>(kGiftRect, paintedIn("items/gift", theme::kRare, theme::kSun));
    redeem_panel_.add<TextField>(kRedeemHeadingRect, theme::kHeading, "Redeem a code");
    redeem_field_.setMaxLength(kLongestCode);
    redeem_field_.submitted.connect(*this, [this] {
        // A hidden OK button means that a redemption is under way, so pressing Enter again doesn't
        // send the code a second time.
        if (ok_btn_.shown()) onOkTap();
    });
    // The button and the spinner share one centre, so one of them has to be hidden from the start.
    setRedeeming(false);

    body().add<TextField>(kCheckHeadingRect, theme::kHeading, "Check a code without using it");
    body().add<Button>(kCheckButtonRect, "Check", theme::kSky).onTap([this] { onCheckTap(); });
    check_field_.setMaxLength(kLongestCode);
    check_field_.submitted.connect(*this, [this] { onCheckTap(); });
}

void GiftCodeWindow::showWrongCode() {
    setRedeeming(false);
    redeem_note_.setText("That code doesn't work.");
}

// The first argument is unnamed and ignored. A repeated call returns early, which keeps a second
// panel from being laid over the first.
void GiftCodeWindow::reveal(Unread, const ItemCode& item) {
    if (reveal_note_) return;
    redeem_panel_.hide();
    Box& panel = body().add<Box>(kRedeemRect, BoxStyle{theme::kRowOwned, theme::kRowBox.radius});
    panel.add<Spotlight>(kRevealLightRect, theme::kSun).turn();
    ItemIcon& picture = panel.addAt<ItemIcon>(kRevealLightRect.centre(), kRevealSide, item, ItemIcon::Ground::kNone);
    // Starts at a tenth of its size, so that the tween makes the picture spring up.
    picture.setScale(0.1);
    picture.tween({.scale = 1}, 500ms, Ease::kBackOut);
    panel.add<TextField>(kRevealNameRect, theme::kTitle, itemName(item));
    reveal_note_ = &panel.add<TextField>(kRevealNoteRect, theme::kStrong, "Wrapping it up...");
    hub_.device.audio.play("fanfare");
}

void GiftCodeWindow::showItemGiven() {
    // Before a reveal there is no note to change, and the call does nothing.
    if (reveal_note_) reveal_note_->setText("It's yours!");
}

// Nothing is locked during a check, so a second one can start before the first is answered. The
// status line shows whichever message came last.
void GiftCodeWindow::onCheckTap() {
    call(task::kCheckGiftCode, check_field_);
    showStatus("Checking...", theme::kMuted);
}

void GiftCodeWindow::onOkTap() {
    setRedeeming(true);
    // Clears the refusal of an earlier try, which would otherwise stand beside the spinner.
    redeem_note_.setText("");
    call(task::kRedeemGiftCode, redeem_field_);
}

// Both tasks take the code under the same key, so they differ only in their names. The text is
// passed on as typed, even when the field is empty.
void GiftCodeWindow::call(std::string_view task, const InputField& code) {
    hub_.callTask(hub_.net.second_client, task, {{std::string(join_key::kCode), code.text()}}, true);
}

void GiftCodeWindow::showStatus(std::string_view text, Color color) {
    // The style is set with each message because the colour is part of it.
    status_.setStyle(theme::kBody.bolded().colored(color));
    status_.setText(text);
}

// Keeps exactly one of the two visible. The button's visibility is also the state that submitting
// the field looks at.
void GiftCodeWindow::setRedeeming(bool redeeming) {
    loader_.setVisible(redeeming);
    ok_btn_.setVisible(!redeeming);
}

}  // namespace quorvale
