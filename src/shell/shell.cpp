/*
 * Builds the parts of the hub and places their nodes in the stage's layers. Initialisers run in
 * the header's order, which the code relies on: main_overlays must exist before the nodes added to
 * it, and login_screen before sign_in, which connects to its signals.
 */
#include "shell/shell.h"

#include "shell/bottom_bar.h"
#include "shell/click_effect.h"
#include "shell/first_time_tutorial.h"
#include "shell/loading_overlay.h"
#include "shell/login_screen.h"
#include "shell/room_table.h"
#include "shell/scenery.h"
#include "shell/soft_keyboard_input.h"
#include "shell/top_bar.h"

namespace quorvale {

Shell::Shell(AppRoot& hub, platform::Backend& backend)
    : social(hub.stage.clock, hub.device.network, hub.device.store, hub.config.graph_url),
      cloud(hub.device.network, hub.device.desktop, hub.config.link_domain),
      top_bar(hub.layers.controls.add<TopBar>(hub)),
      main_overlays(hub.layers.overlays.add()),
      tutorial(main_overlays.add<FirstTimeTutorial>(hub)),
      logging_in_overlay(main_overlays.add<WaitingOverlay>(kCanvas, 0)),
      loading_overlay(main_overlays.add<LoadingOverlay>()),
      room_table(main_overlays.add<RoomTable>(hub)),
      login_screen(main_overlays.add<LoginScreen>()),
      screens(hub, main_overlays),
      sign_in(hub, backend, login_screen),
      record_loader(hub),
      tasks(hub),
      lobby(hub),
      intake(hub) {
    hub.layers.backdrop.add<Sprite>(kCanvas, townArt());
    hub.layers.controls.add<BottomBar>(hub);
    // Added to the parent of the effects layer and put below that layer, so effects draw over the
    // keyboard bar.
    hub.layers.effects.parent()->add<SoftKeyboardInput>(hub).placeBelow(hub.layers.effects);
    rippleOnTouch(hub);
    // The overlay is busy just while the table is closed: toggled(true) gives setBusy(false).
    room_table.toggled.connect(loading_overlay, [this](bool open) { loading_overlay.setBusy(!open); });
}

}  // namespace quorvale
