/*
 * Builds a form around one input field and sends the wished name over the lobby connection.
 * onRenameTap checks for the item and the shortest length before it sends. showSuccess replaces
 * the form with a confirmation and leaves no way back to it. The item is only looked up here, not
 * taken away.
 */
#include "lobby/community/rename_window.h"

#include "common/coloured_name.h"
#include "common/messages/standing.h"
#include "common/rename_rules.h"
#include "common/widgets/field.h"
#include "common/widgets/item_icon.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Rename", .size = {320, 192}};
constexpr Point kIconCentre{54, 88};
constexpr double kIconSide = 84;
constexpr Rect kCurrentLabel{108, 44, 200, 16};
constexpr Rect kCurrentRect{108, 60, 200, 22};
constexpr Rect kInputRect{106, 88, 202, 28};
constexpr Rect kNoteRect{108, 118, 200, 18};
constexpr Rect kRenameRect{100, 148, 120, 32};
constexpr Rect kSealRect{120, 46, 80, 80};
constexpr Rect kSuccessRect{12, 136, 296, 30};

}  // namespace

RenameWindow::RenameWindow(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    body().addAt<ItemIcon>(kIconCentre, kIconSide, kRenameItem);
    body().add<TextField>(kCurrentLabel, theme::kNote, "Your name now");
    body()
        .add<TextField>(kCurrentRect, theme::kStrong.sized(14))
        .setHtml(hub.records.player_record.first_name.value_or(""));
    InputField& input = addField(body(), kInputRect, "New name");
    input.setAllowed(ColouredName::kCharacters);
    body().add<TextField>(kNoteRect, theme::kNote, "4 to 14 letters. Uses up one item.");
    // The handler refers to the input field directly. Both are in the body, so showSuccess removes
    // the button together with the field it reads.
    body().add<Button>(kRenameRect, "Change name", theme::kMint).onTap([this, &input] { onRenameTap(input.text()); });
}

void RenameWindow::onRenameTap(const std::string& name) {
    if (!hub_.records.hasItem(kRenameItem)) return;
    if (name.size() < ColouredName::kShortest) return hub_.dialogs.alert(std::string(kNameTooShort));
    // The cover follows the result of the send: if that is false, the form stays usable for
    // another try.
    waiting().setVisible(hub_.net.lobby_connection.send(msg::kRename, name));
}

void RenameWindow::showSuccess() {
    body().removeChildren();
    body().add<Sprite>(kSealRect, Art{"community/seal", {theme::kMint}});
    body().add<TextField>(kSuccessRect, theme::kHeading.centred(), "Your name has been changed!");
}

}  // namespace quorvale
