#pragma once

#include "common/messages/shell.h"

// The inventory, and the view of another player's items. An outfit is its eight codes, in the order of kOutfitSlots.
namespace quorvale::msg {

// In a lobby.
inline constexpr Word kGetInventory = "GetInv";
inline constexpr Word kGotInventory = "GotInv";      // (outfit)
inline constexpr Word kGetPlayerItems = "getItms";   // (player id)
inline constexpr Word kGotPlayerItems = "gotItems";  // (PlayerItemsText, player id, name html)

// In the mini-game room.
inline constexpr Word kWear = "Wear";             // (own id, code)
inline constexpr Word kUnwear = "Unwear";         // (own id, code)
inline constexpr Word kOutfitChanged = "UpdInv";  // (outfit)

}  // namespace quorvale::msg
