/*
 * Hooks the games into the app: installs the arcade, sets what opens the play chooser and the
 * casino, and routes two lobby messages to the slot machine's window.
 */
#include "games/install_games.h"

#include "common/messages/games.h"
#include "games/arcade.h"
#include "games/casino_panel.h"
#include "games/play_chooser.h"
#include "games/slot_machine.h"

namespace quorvale {

void installGames(AppRoot& hub) {
    hub.install<Arcade>();
    hub.openers.play_chooser = [&hub] { hub.windows.openOnce<PlayChooser>(hub); };

    hub.openers.casino = [&hub] { hub.windows.open<CasinoPanel>(hub); };
    hub.lobby_routes.toWindow(msg::kSlotResult, &SlotMachine::showResult);
    hub.lobby_routes.toWindow(msg::kSlotRefused, &SlotMachine::stopWaiting);
}

}  // namespace quorvale
