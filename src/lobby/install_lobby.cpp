/*
 * Wires the lobby into the hub: it installs the panel, the chat and the avatars, adds the video
 * player, and routes messages to dialogs and windows. addRelays sends some of the mini-game room's
 * messages on over the lobby and marketplace connections.
 */
#include "lobby/install_lobby.h"

#include "common/messages/lobby.h"
#include "lobby/chat.h"
#include "lobby/lobby_avatars.h"
#include "lobby/lobby_side_panel.h"
#include "lobby/love_popup.h"
#include "lobby/movement_controls.h"
#include "lobby/staff_tools_window.h"
#include "lobby/video_player.h"

namespace quorvale {
namespace {

// The mini-game room's notices that are meant for the other two rooms.
void addRelays(AppRoot& hub) {
    // The handlers run long after this function returns; what they capture is the hub's own
    // member, not a local copy.
    const Connections& net = hub.net;
    hub.minigame_routes.on(msg::kRefreshSmiley, hub, [&net](const ItemCode& emoji) {
        net.lobby_connection.send(msg::kRefreshSmileyCode, emoji);
    });
    hub.minigame_routes.on(msg::kRecordChanged, hub, [&net] { net.marketplace_connection.send(msg::kReloadTrader); });
    hub.minigame_routes.on(msg::kWearChanged, hub, [&net](const std::string& change) {
        // A word other than these two sends nothing.
        if (change == "wear") net.marketplace_connection.send(msg::kTradeSkinWorn);
        if (change == "unwear") net.marketplace_connection.send(msg::kTradeSkinUnworn);
    });
}

}  // namespace

void installLobby(AppRoot& hub) {
    hub.install<LobbySidePanel>();
    hub.install<Chat>();
    hub.install<LobbyAvatars>();
    hub.install<OwnAvatar>();
    hub.install<MovementControls>();
    // Added beside the effects layer and then moved under it, so effects are drawn over the video.
    hub.layers.effects.parent()->add<VideoPlayer>(hub).placeBelow(hub.layers.effects);

    hub.lobby_routes.on(msg::kStaffAlert, hub, [&hub](const std::string& html) { hub.dialogs.alert(html); });
    hub.lobby_routes.on(msg::kOpenTools, hub, [&hub] { hub.windows.open<StaffToolsWindow>(hub); });
    hub.lobby_routes.on(msg::kLoveGiven, hub, [&hub] { hub.windows.open<LovePopup>(hub); });
    addRelays(hub);
}

}  // namespace quorvale
