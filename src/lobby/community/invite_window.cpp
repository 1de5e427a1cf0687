/*
 * Shows the invitation link with this week's reward and the names of those who joined. The
 * constructor lays out empty fields and starts two independent requests: the lobby's answer
 * arrives in showWeek, and the player record fills the log through its own callback. Either may
 * come first, since they write to different fields. Both buttons work from short_link_, not from
 * the text on show.
 */
#include "lobby/community/invite_window.h"

#include "common/catalogue.h"
#include "common/messages/events.h"
#include "common/tables.h"
#include "platform/backend/cloud.h"
#include "platform/json.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr WindowLayout kLayout{.title = "Invite friends", .size = {400, 276}};
// The two wells are 185 wide with a gap of 6 between them: 12 + 185 + 6 = 203, and 203 + 185 = 388
// leaves the same margin of 12 on the right of a 400 wide window.
constexpr Rect kRewardWell{12, 44, 185, 164};
constexpr Rect kRewardHeadingRect{18, 50, 173, 20};
// The middle of the reward well: 12 + 185 / 2 = 104.5.
constexpr Point kRewardCentre{104.5, 114};
constexpr double kRewardSize = 76;
constexpr Rect kRewardNameRect{18, 160, 173, 20};
constexpr Rect kResetRect{18, 181, 173, 16};
constexpr Rect kLogWell{203, 44, 185, 164};
constexpr Rect kTotalRect{209, 50, 173, 20};
constexpr Rect kLogRect{215, 76, 161, 124};
constexpr Rect kAdviceRect{14, 214, 372, 18};
// The bottom row keeps the same gap of 6: the box ends at 256, Copy runs from 262 to 322, and
// Share from 328 to 388.
constexpr Rect kLinkBox{12, 236, 244, 28};
constexpr Rect kLinkRect{20, 236, 228, 28};
constexpr Rect kCopyRect{262, 236, 60, 28};
constexpr Rect kShareRect{328, 236, 60, 28};

}  // namespace

InviteWindow::InviteWindow(AppRoot& hub, std::string short_link)
    : Window(hub.stage, kLayout), hub_(hub), short_link_(std::move(short_link)) {
    body().add<Box>(kRewardWell, theme::kWellBox);
    body().add<TextField>(kRewardHeadingRect, theme::kHeading.centred(), "This week's reward");
    reward_ = &body().addAt<ItemIcon>(kRewardCentre, kRewardSize);
    reward_name_ = &body().add<TextField>(kRewardNameRect, theme::kStrong.centred());
    reset_date_ = &body().add<TextField>(kResetRect, theme::kNote.centred());

    body().add<Box>(kLogWell, theme::kWellBox);
    total_ = &body().add<TextField>(kTotalRect, theme::kHeading.centred());
    addInvitedLog();

    body().add<TextField>(kAdviceRect, theme::kNote,
                          "When a new player joins through your link and plays a while, you both get it.");
    body().add<Box>(kLinkBox, theme::kPaperBox);
    link_ = &body().add<TextField>(kLinkRect, theme::kOnPaper);
    body().add<Button>(kCopyRect, "Copy").onTap([this] { onCopyTap(); });
    body().add<Button>(kShareRect, "Share", theme::kMint).onTap([this] { onShareTap(); });

    // Only showWeek ends this wait; the log's load doesn't touch it.
    waiting().show();
    hub.net.lobby_connection.send(msg::kOpenInvitation);
}

void InviteWindow::showWeek(std::int32_t friends, const ItemCode& reward, const std::string& reset_date) {
    waiting().hide();
    total_->setText(concat("Invited ", friends, " friends!"));
    // If the icon can't show the reward, its name is left blank as well.
    reward_name_->setText(reward_->show(reward) ? itemName(reward) : "");
    reset_date_->setText("Reset: " + reset_date);
    link_->setText(short_link_);
}

void InviteWindow::addInvitedLog() {
    auto& log = body().add<TextField>(kLogRect, theme::kBody.paragraphs());
    // fill holds log by reference, so it must not run after the log is gone; load is given the log
    // as well as the callback for that reason.
    const auto fill = [&log](const platform::Result<platform::Json>& record) {
        // On a failed load the log stays blank, because "Nobody has joined yet." would claim
        // something that isn't known.
        if (!record) return;
        std::vector<std::string> lines;
        for (const std::string& name : PlayerRecord::parse(*record).invited_log) {
            lines.push_back(concat(lines.size(), ". ", name));
        }
        if (lines.empty()) log.setStyle(theme::kNote.centred().block());
        log.setText(lines.empty() ? "Nobody has joined yet." : platform::join(lines, "\n"));
        // A long list opens at its last names rather than its first.
        log.scrollToEnd();
    };
    hub_.net.second_client.load(table::kPlayers, hub_.identity.player_id, log, fill);
}

// Sharing goes by the clipboard, which a player can't see happen.
void InviteWindow::onShareTap() {
    hub_.cloud().share("Invite your friends!", short_link_);
    hub_.dialogs.alert("Your invitation is on the clipboard. Paste it to a friend!");
}

void InviteWindow::onCopyTap() {
    platform::Desktop& desktop = hub_.device.desktop;
    // The clipboard is compared with the link itself, so once the player has copied something
    // else, Copy writes the link again.
    if (desktop.clipboardText() == short_link_) return hub_.dialogs.alert("Already Copied!");
    desktop.setClipboardText(short_link_);
    hub_.dialogs.alert("Copied!");
}

}  // namespace quorvale
