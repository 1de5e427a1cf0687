/*
 * Switches the game between its screens. show hides or reveals the main screen's layers, puts up a
 * final screen where one exists, tells other copies of the game what to say, and then lets enter
 * do what the new screen calls for. The last noted loss is kept until the main screen returns, so
 * noteLoss must come before show.
 */
#include "shell/screens.h"

#include "shell/final_screen.h"
#include "shell/shell.h"
#include "shell/start_up.h"

namespace quorvale {

Screens::Screens(AppRoot& hub, Node& main_overlays) : hub_(hub), main_overlays_(main_overlays) {
    // An alert with this text leads to the lost connection screen, whoever raised it.
    hub.dialogs.alerting.connect(*this, [this](const std::string& html) {
        if (html == kDisconnectedText) show(Screen::kLostConnection);
    });
}

void Screens::noteLoss(platform::Connection::Loss loss) {
    loss_ = loss;
}

std::string Screens::finalSummary() const {
    return final_summary_;
}

void Screens::show(Screen screen) {
    // The new screen is stored before anything else happens, so a call for the same screen from
    // within this one returns at once.
    if (std::exchange(current_, screen) == screen) return;
    if (screen == Screen::kMain) loss_.reset();
    hub_.layers.backdrop.parent()->setVisible(screen == Screen::kMain);
    main_overlays_.setVisible(screen == Screen::kMain);
    if (notice_) notice_->remove();
    if (FinalScreen::existsFor(screen)) {
        // Whatever waits for the server, a trade, a purchase or a box, would wait for ever above it.
        hub_.windows.removeAll();
        const FinalScreen::Circumstances circumstances{
            .local_world = hub_.config.local_world,
            .loss = loss_,
            .other_copy_title = screen == Screen::kAlreadyOpen ? hub_.shell().intake.holderFinalTitle() : ""};
        notice_ = hub_.layers.overlays.add<FinalScreen>(screen, circumstances, hub_.identity.player_id);
        final_summary_ = FinalScreen::summaryOf(screen, circumstances);
        // A copy started later can only point at this window.
        if (screen == Screen::kLostConnection) {
            hub_.shell().intake.tellLaterCopies(FinalScreen::titleOf(screen, circumstances));
        }
    }
    if (screen == Screen::kMain) {
        // Back on the main screen, the old ending no longer holds, neither here nor for later
        // copies.
        final_summary_.clear();
        hub_.shell().intake.tellLaterCopies("");
    }

    if (screen == Screen::kMarketRoom) hub_.events.lobby_left.emit();
    hub_.shell().lobby.close();
    hub_.events.screen_changed.emit(screen);
    // Last, because an alert raised there may lead back into show.
    enter(screen);
}

void Screens::enter(Screen screen) {
    switch (screen) {
        case Screen::kMain: return startUpAgain(hub_);
        case Screen::kBanned: return checkBan();
        case Screen::kLoginError: return hub_.dialogs.alert("ERROR");
        case Screen::kCityLost: return hub_.dialogs.alert(kDisconnectedText);
        case Screen::kAlreadyOpen: return hub_.dialogs.alert("Quorvale is already opened!");
        case Screen::kLostConnection: return hub_.dialogs.alert("Lost Connection!");
        case Screen::kMarketRoom:
            // Remembered before the market room opens.
            hub_.shell().sign_in.rememberLobby(hub_.net.room_joined);
            return hub_.openers.market_room();
    }
}

// Its room doesn't feed the task routes: a banned player is shown nothing more.
void Screens::checkBan() {
    hub_.net.first_client.createJoinRoom(taskRequest(task::kCheckBan), *this, [this](const auto& room) {
        if (!room) return;
        // Kept in a member so that the handler below can close the connection once the check is
        // done.
        ban_connection_ = *room;
        ban_connection_.onMessage(msg::kBanCheckDone, *this, [this](const auto&) { ban_connection_.disconnect(); });
    });
}

}  // namespace quorvale
