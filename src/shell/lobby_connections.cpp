/*
 * Opens a lobby's mini-game, lobby and marketplace rooms together and wires each one's messages to
 * its routes. joinRooms starts three joins through the shared join, which passes each connection
 * to its own handler; the lobby's handler also starts the ID check and the session. If any join
 * fails, all three rooms are given up and the room list opens. Joins run under joining_ and the ID
 * check under id_check_, so each can be cancelled without the other.
 */
#include "shell/lobby_connections.h"

#include <algorithm>

#include "shell/first_time_tutorial.h"
#include "shell/room_table.h"
#include "shell/shell.h"

namespace quorvale {

using platform::Connection;
using platform::Result;

// A room that isn't listed counts as empty, so loadRoom then goes by the configured offset alone.
std::int64_t onlineUsers(std::string_view room_id, const std::vector<platform::RoomInfo>& rooms) {
    const auto room = std::ranges::find(rooms, room_id, &platform::RoomInfo::id);
    return room == rooms.end() ? 0 : room->online_users;
}

LobbyConnections::LobbyConnections(AppRoot& hub) : hub_(hub) {
    const auto alert = [&hub](const std::string& html) { hub.dialogs.alert(html); };
    hub.lobby_routes.on(msg::kAlert, *this, alert);
    hub.minigame_routes.on(msg::kAlert, *this, alert);
    hub.lobby_routes.on(msg::kCongratz, *this, [&hub](const std::string& html) {
        hub.dialogs.alert(html);
        hub.dialogs.celebrate();
    });
    // Closes the connections without emitting lobby_left or opening the room list, unlike leave.
    hub.lobby_routes.on(msg::kRoomClosed, *this, [this] {
        close();
        hub_.dialogs.alert("Room Closed By Admin/Vip. Please Refresh");
    });
}

void LobbyConnections::joinRooms(const std::string& key) {
    // Comes before room_joined changes, so listeners to lobby_left still find the old key there.
    if (hub_.net.lobby_connection.connected()) abandon();
    hub_.shell().room_table.close();
    hub_.net.room_joined = key;
    const std::optional<std::string>& name = hub_.records.player_record.name;
    // The lobby and marketplace joins both carry the name, so without one nothing is joined and
    // checkName takes over. The key is already stored by then.
    if (!name) return hub_.shell().sign_in.checkName();

    join(RoomType::kMiniGame, hub_.minigame_routes, {}, &LobbyConnections::onMiniGameJoined);
    join(RoomType::kLobby, hub_.lobby_routes,
         {{std::string(join_key::kAdminWord), hub_.identity.admin_word}, {std::string(join_key::kName), *name}},
         &LobbyConnections::onLobbyJoined);
    join(RoomType::kMarketplace, hub_.marketplace_routes, {{std::string(join_key::kSocialName), *name}},
         &LobbyConnections::onMarketplaceJoined);
    hub_.events.lobby_joining.emit();
}

// The member pointer is the only part that differs once a room is open, so the three joins share
// their error handling and message wiring.
void LobbyConnections::join(RoomType type, Routes& routes, platform::Fields join_data, Joined joined) {
    const platform::JoinRequest request{.room_id = roomIdOf(hub_.net.room_joined, type),
                                        .room_type = std::string(roomTypeWord(type)),
                                        .join_data = std::move(join_data)};
    hub_.net.second_client.createJoinRoom(request, joining_, [this, &routes, joined](const Result<Connection>& room) {
        if (!room) {
            platform::logWarning("a lobby's room can't be joined: ", room.error().text);
            // Copied before backToRoomList, which cancels everything under joining_, where this
            // join runs too.
            const platform::Error error = room.error();
            backToRoomList();
            // The list would only find the same; once the world is back, the player goes on where they were going.
            if (error.kind == platform::Error::Kind::kUnreachable) {
                hub_.shell().room_table.listingLost(error, [this, key = hub_.net.room_joined] { joinRooms(key); });
            }
            return;
        }
        // Messages are wired before the handler runs, because the lobby's handler sends kStart and
        // the replies need their routes.
        room->onMessage(*this, [&routes](const platform::Message& message) { routes.dispatch(message); });
        (this->*joined)(*room);
    });
}

void LobbyConnections::onMiniGameJoined(const Connection& room) {
    hub_.net.minigame_connection = room;
}

void LobbyConnections::onMarketplaceJoined(const Connection& room) {
    hub_.net.marketplace_connection = room;
    hub_.events.marketplace_joined.emit();
}

// The connection is stored before checkId, whose answer is sent through it. The emoji and a kept
// invitation go out ahead of kStart, and lobby_joined is emitted last, so listeners find the lobby
// set up.
void LobbyConnections::onLobbyJoined(const Connection& room) {
    hub_.loadingOverlay().hide();
    hub_.net.lobby_connection = room;
    checkId();
    room.onLost(*this, [this](platform::Connection::Loss loss) {
        hub_.noteLoss(loss);
        hub_.dialogs.alert(kDisconnectedText);
    });

    const PlayerRecord& record = hub_.records.player_record;
    if (!record.tutorial_done) hub_.shell().tutorial.greet(record.name.value_or(""));
    if (record.emoji) room.send(msg::kRefreshSmileyCode, *record.emoji);
    if (!hub_.net.invitation_id.empty()) room.send(msg::kReceiveInvite, hub_.net.invitation_id);
    room.send(msg::kStart);
    hub_.events.lobby_joined.emit();
}

// Asks the social network whose token this is, for the lobby to compare.
void LobbyConnections::checkId() {
    // Drops an earlier check that is still waiting, so only the newest answer counts.
    id_check_.cancelAll();
    hub_.shell().logging_in_overlay.show();
    hub_.shell().sign_in.askProfile("id", id_check_, [this](const Result<std::string>& id) {
        hub_.records.refreshVault();
        hub_.shell().logging_in_overlay.hide();
        // The player may have moved to another screen while the answer was on its way. The overlay
        // is already hidden by then, whatever the result.
        if (hub_.screen() != Screen::kMain) return;
        if (hub_.settings.autoUnpack()) hub_.events.unpack_held_boxes.emit();
        if (!id) return hub_.showScreen(Screen::kLoginError);
        hub_.net.lobby_connection.send(msg::kCheckId, *id, hub_.identity.player_id);
    });
}

void LobbyConnections::loadRoom(const std::string& key) {
    hub_.net.second_client.listRooms(roomTypeWord(RoomType::kLobby), joining_, [this, key](const auto& rooms) {
        const auto& offsets = hub_.records.config_record.online_users;
        const auto offset = offsets.find(key);
        // The offset is added to the listed users: 30 and 12 count as 42 against kLobbyLimit. A
        // failed listing, a key without an offset or a full lobby all lead to the room list.
        if (rooms && offset != offsets.end() && offset->second + onlineUsers(key, *rooms) < kLobbyLimit) {
            return joinRooms(key);
        }
        hub_.shell().room_table.open();
    });
}

void LobbyConnections::leave() {
    // Only a chosen leave clears the key. backToRoomList doesn't set it, so a failed join can be
    // tried again with the same one.
    hub_.net.room_joined = kNoLobby;
    backToRoomList();
}

void LobbyConnections::backToRoomList() {
    abandon();
    hub_.loadingOverlay().show();
    hub_.shell().room_table.open();
}

void LobbyConnections::abandon() {
    // Emitted before close, so listeners are told while the connections have not yet been cut.
    hub_.events.lobby_left.emit();
    close();
}

void LobbyConnections::close() {
    // Cancelled first, so a join that is still under way can't deliver a new connection after the
    // three are closed.
    joining_.cancelAll();
    hub_.net.lobby_connection.disconnect();
    hub_.net.minigame_connection.disconnect();
    hub_.net.marketplace_connection.disconnect();
}

}  // namespace quorvale
