#pragma once

#include "common/messages/shell.h"

// The market city: who is there, walking, places and chat. An id is the player's number in the room.
namespace quorvale::msg {

// City to game.
inline constexpr Word kCityWelcome = "hi";       // (own id uint, the seven codes of kFigureSlots, level int)
inline constexpr Word kCityPlayers = "addp";     // (CityPlayerRecord), repeated
inline constexpr Word kCityPlayerLeft = "remp";  // (id uint)
inline constexpr Word kCityAction = "caction";   // (id int, CityAction)
inline constexpr Word kCityAlert = "alert";      // (html)

// From the game without the id; to it with.
inline constexpr Word kCityWalk = "goto";    // (id int, tile x uint, tile y uint)
inline constexpr Word kCityEnter = "enter";  // (id int, CityPlace, tile x uint, tile y uint: where they stand)
inline constexpr Word kCityChat = "chat";    // (id int, text; to the game, a line of html)

// Game to city.
inline constexpr Word kBuyProperty = "buy";  // ("yes" or "no", design id uint)

// The room's data and the join data.
inline constexpr Word kCitySpawnKey = "spawn";
inline constexpr Word kCityNameKey = "fbname";
inline constexpr Word kCityTokenKey = "accesstoken";

}  // namespace quorvale::msg
