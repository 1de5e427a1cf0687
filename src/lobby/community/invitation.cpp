/*
 * Makes the player's short invitation link on demand and keeps it until the next start-up. A tap
 * either opens the window with the stored link or starts one shortening request, whose callback
 * stores the link and opens the window. Server answers about a followed invitation are handled
 * separately, by showAnswer.
 */
#include "lobby/community/invitation.h"

#include "common/messages/events.h"
#include "lobby/community/invite_window.h"
#include "platform/backend/cloud.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr std::string_view kInvitePath = "/quorvale/invite/";
constexpr std::string_view kImagePath = "/quorvale/image.png";
constexpr int kMinimumVersion = 6;

}  // namespace

Invitation::Invitation(AppRoot& hub) : hub_(hub) {
    // All three are reset together: if a request were cancelled with awaiting_link_ still true,
    // later taps would do nothing.
    hub.events.started_up.connect(*this, [this] {
        shortening_.cancelAll();
        awaiting_link_ = false;
        short_link_.clear();
    });
    hub.openers.invitation = [this] { onInviteTap(); };
    hub.lobby_routes.toWindow(msg::kInvitationOpened, &InviteWindow::showWeek);
    hub.lobby_routes.on(msg::kInvitationRefused, *this, &Invitation::showAnswer);
    hub.lobby_routes.on(msg::kInvitationCounted, *this, [this](const std::string& html) {
        showAnswer(html);
        hub_.dialogs.celebrate();
    });
}

void Invitation::onInviteTap() {
    if (!short_link_.empty()) {
        // The stored link keeps the weekly item and reset date that were in the player record when
        // it was built.
        hub_.windows.openOnce<InviteWindow>(hub_, short_link_);
    } else if (!std::exchange(awaiting_link_, true)) {
        hub_.cloud().shorten(buildDeepLink(), shortening_, [this](const platform::Result<std::string>& link) {
            // Cleared before the result is checked, so that a failed or empty link can be tried
            // again by another tap.
            awaiting_link_ = false;
            if (!link || link->empty()) return;
            short_link_ = *link;
            // The player may have left the main screen meanwhile; the link is kept, and the next
            // tap opens the window at once.
            if (hub_.screen() == Screen::kMain) hub_.windows.openOnce<InviteWindow>(hub_, short_link_);
        });
    }
}

std::string Invitation::buildDeepLink() const {
    const PlayerRecord& own = hub_.records.player_record;
    // Only the part before the first space is used, so "Ada Smith" invites as "Ada".
    const std::string first_name = platform::split(hub_.identity.social_name, ' ').front();
    return hub_.cloud().buildLink({
        .link = concat(hub_.config.web_url, kInvitePath),
        .application_id = hub_.config.application_id,
        .minimum_version = kMinimumVersion,
        .title = concat("You are invited by ", first_name, " to play Quorvale!"),
        .description = concat("Open the app with the following link to get ", own.weekly_item, ", Join before ",
                              own.weekly_item_reset,
                              " to get the reward(User can also claim the reward after the due date, you will receive "
                              "a different weekly item) 💜"),
        .image_url = concat(hub_.config.web_url, kImagePath),
        .invitation_id = hub_.identity.player_id,
    });
}

void Invitation::showAnswer(const std::string& html) {
    hub_.dialogs.alert(html);
    // Either answer, refused or counted, uses up the pending invitation id.
    hub_.net.invitation_id.clear();
}

}  // namespace quorvale
