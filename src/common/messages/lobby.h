#pragma once

#include "common/messages/shell.h"

// The chat, the online list, the staff's commands and the avatars.
namespace quorvale::msg {

// Game to lobby (chat name, line, player id) or marketplace (line); server to game (html), in both.
inline constexpr Word kChat = "chatMsg";

// Lobby to game.
inline constexpr Word kPlayerJoined = "pjoin";       // (player id, OnlinePlayerEntry)
inline constexpr Word kPlayerLeft = "pleft";         // (player id)
inline constexpr Word kPlayerList = "refreshplist";  // ("id;name", level int, skin), repeated
inline constexpr Word kSmiley = "Smiley";            // (player id, smiley)
inline constexpr Word kRoomInfo = "ri";              // (room king, online count int)
inline constexpr Word kLoveGiven = "love1gived";
inline constexpr Word kOpenTools = "OpenTools";
inline constexpr Word kPlayMusic = "playmusic";  // (url)
inline constexpr Word kDeleteImage = "delimg";   // (image id int)

// Game to lobby, which passes them on.
inline constexpr Word kVideoShared = "VideoShared";     // (link)
inline constexpr Word kStaffAlert = "AlertAdminMsg";    // (html)
inline constexpr Word kStaffChat = "AdminChatOnly";     // (html), to moderators only
inline constexpr Word kStaffAction = "AdminActionMSG";  // (html)
inline constexpr Word kClearChat = "cleardachat";       // (name html)
inline constexpr Word kSetVolume = "setvolume";         // (number as text)

// Staff to lobby.
inline constexpr Word kBanPlayer = "banthisgay";      // (player id)
inline constexpr Word kUnbanPlayer = "unbanthisgay";  // (player id)
inline constexpr Word kSetSkin = "setskin";           // (player id, code)
inline constexpr Word kSetBadge = "setbadge";         // (player id, level number)
inline constexpr Word kMakeEvent = "makeEvent";  // (name, hash number, special bool, description, items, amount text)

// Staff to marketplace, which passes it back.
inline constexpr Word kStaffOffer = "mt";  // (mode, item)

// Staff to mini-game room.
inline constexpr Word kRefreshAvatar = "Refresh";  // (player id, "Mine", x number, y number)
inline constexpr Word kResetAvatars = "resetUsers";

// Mini-game room to game.
inline constexpr Word kAvatarJoined = "MiniGamePJ";  // (player id, OutfitString, x text, y text, pet)
inline constexpr Word kAvatarLeft = "MiniGameLV";    // (player id)
// From the game (player id, action, x number, y number[, power int, direction int]);
// to it (player id, action, x text, y text[, power number]).
inline constexpr Word kMove = "Move";

// Mini-game room to game, which passes each on to another room.
inline constexpr Word kRefreshSkin = "RefreshSkin";      // As the chat line "/r".
inline constexpr Word kRefreshSmiley = "refreshSmiley";  // (code), as kRefreshSmileyCode.
inline constexpr Word kWearChanged = "refrDB";           // ("wear" or "unwear"), as one of the next two.
inline constexpr Word kTradeSkinWorn = "weartskin";
inline constexpr Word kTradeSkinUnworn = "unweartskin";
inline constexpr Word kRecordChanged = "refreshDB";  // As the next.
inline constexpr Word kReloadTrader = "refrPDB";

}  // namespace quorvale::msg
