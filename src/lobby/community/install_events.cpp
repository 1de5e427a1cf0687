/*
 * Fills in the hub's openers and message routes, so that callers can open these windows without
 * knowing their classes. The board layer is rebuilt at each start-up, while the rest is wired when
 * installEvents runs.
 */
#include "lobby/community/install_events.h"

#include "common/messages/events.h"
#include "lobby/community/achievement_popup.h"
#include "lobby/community/achievements_window.h"
#include "lobby/community/event_board.h"
#include "lobby/community/event_code_panel.h"
#include "lobby/community/invitation.h"
#include "lobby/community/notice_window.h"
#include "lobby/community/poll_window.h"

namespace quorvale {
namespace {

// Each start-up begins with a blank board and panel.
void layOutEvent(AppRoot& hub) {
    // Without this, a second start-up would add another board and panel beside the first pair.
    hub.layers.board.removeChildren();
    hub.layers.board.add<EventBoard>(hub);
    hub.layers.board.add<EventCodePanel>(hub);
}

}  // namespace

void installEvents(AppRoot& hub) {
    hub.events.started_up.connect(hub, [&hub] { layOutEvent(hub); });

    hub.openers.polls = [&hub] { hub.windows.openOnce<PollWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kPollChanged, &PollWindow::reload);

    // The opener below holds this popup by reference, so the popup must stay in the effects layer
    // for as long as the opener can be called.
    auto& popup = hub.layers.effects.add<AchievementPopup>(hub);
    hub.openers.achievement = [&popup](const std::string& id) { popup.addAchievement(id); };
    hub.openers.achievements = [&hub] { hub.windows.open<AchievementsWindow>(hub); };

    hub.install<Invitation>();
    hub.openers.sign_in_notice = [&hub](const SignInNotice& notice) { hub.windows.open<NoticeWindow>(notice); };
}

}  // namespace quorvale
