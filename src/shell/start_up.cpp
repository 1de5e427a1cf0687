/*
 * Puts the session state back to its start-up values and then opens the game, by a longer path at
 * launch and a shorter one on a return. The reset comes first on both paths because it clears the
 * access token and the records, which the time load and the sign-in come after.
 */
#include "shell/start_up.h"

#include "shell/shell.h"

namespace quorvale {
namespace {

// The shell's own classes, like the features, go back to their start-up values on `started_up`.
void resetState(AppRoot& hub) {
    hub.identity.access_token.clear();
    hub.identity.admin_word = hub.config.player_word;
    hub.net.room_joined = kNoLobby;
    hub.net.invitation_id.clear();
    hub.records.unlimited_tries = false;
    hub.records.config_record = {};
    // The record was emptied just above, so each lobby gets a count of 0 under its key.
    for (const Lobby& lobby : allLobbies()) hub.records.config_record.online_users.emplace(lobby.key, 0);
    hub.events.started_up.emit();
    hub.settings.init();
}

void greetOtherGames(platform::LocalChannels& channels) {
    channels.call("_dashling_localc", {"alert", {"Enjoy Your Time On Quorvale!"}});
    channels.call("_tailspin_localc", {"givequorvaleach"});
}

}  // namespace

void startUpAtLaunch(AppRoot& hub) {
    resetState(hub);
    hub.shell().intake.startCloud();
    // A failed claim ends the launch here, before the greeting, the time load and the sign-in.
    if (!hub.shell().intake.claimChannel()) return hub.showScreen(Screen::kAlreadyOpen);
    greetOtherGames(hub.device.channels);
    hub.shell().record_loader.loadTime();
    hub.shell().sign_in.begin();
}

void startUpAgain(AppRoot& hub) {
    resetState(hub);
    greetOtherGames(hub.device.channels);
    hub.shell().record_loader.loadTime();
    hub.shell().sign_in.resumeSignIn();
}

}  // namespace quorvale
