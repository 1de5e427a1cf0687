#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_root.h"

namespace quorvale {

// The online users of the listed room with that id; 0 if none is listed.
std::int64_t onlineUsers(std::string_view room_id, const std::vector<platform::RoomInfo>& rooms);

// Joins and leaves a lobby's three rooms, and hands each connection to its routes.
class LobbyConnections : public Owner {
public:
    explicit LobbyConnections(AppRoot& hub);

    void joinRooms(const std::string& key);
    // After the market city: joins the lobby if it has room, and otherwise opens the room list.
    void loadRoom(const std::string& key);
    // The leave button.
    void leave();
    // Out of the lobby, with the features told so.
    void abandon();
    // Closes the three connections, and any join that is still under way. That never counts as a loss.
    void close();

private:
    using Joined = void (LobbyConnections::*)(const platform::Connection&);

    void join(RoomType type, Routes& routes, platform::Fields join_data, Joined joined);
    void onMiniGameJoined(const platform::Connection& room);
    void onLobbyJoined(const platform::Connection& room);
    void onMarketplaceJoined(const platform::Connection& room);
    void checkId();
    void backToRoomList();

    AppRoot& hub_;
    Owner joining_;
    Owner id_check_;
};

}  // namespace quorvale
