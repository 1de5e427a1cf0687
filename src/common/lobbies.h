#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "common/roles.h"

namespace quorvale {

// A lobby is three rooms that share its key, and it has a market city beside them.
enum class RoomType { kLobby, kMiniGame, kMarketplace, kCity, kTask };

std::string_view roomTypeWord(RoomType type);
std::optional<RoomType> parseRoomType(std::string_view word);
std::string roomIdOf(std::string_view lobby_key, RoomType type);
// Nothing if no room of that type has the id.
std::optional<std::string_view> lobbyKeyOf(std::string_view room_id, RoomType type);

// The key that stands for "in no lobby". It has a city, but no other room.
inline constexpr std::string_view kNoLobby = "none";
inline constexpr int kLobbyLimit = 44;

struct Lobby {
    enum class Page { kOpen, kItem, kRole };

    std::string_view key;
    std::string_view title;
    Page page = Page::kOpen;
    std::vector<ItemCode> items;  // Any one of them opens an item room.
    std::vector<Role> roles;      // Any one of them opens a role room.
    std::string_view refusal;

    bool admits(Role role, const std::function<bool(const ItemCode&)>& has_item) const;
};

// The twelve lobbies, in the order of the room list.
std::span<const Lobby> allLobbies();
const Lobby* findLobby(std::string_view key);

}  // namespace quorvale
