#pragma once

#include "common/messages/shell.h"

// Face-to-face trades in the market city. Items are an ItemCountList; an id is the player's number in the room.
namespace quorvale::msg {

// Both ways: the first argument is one of the words below, and theirs follow it.
inline constexpr Word kCityTrade = "trade";

namespace city_trade {

// Game to city.
inline constexpr Word kMake = "make";  // (items)
inline constexpr Word kJoin = "join";  // (the seller's player id)
inline constexpr Word kAskList = "listTrades";
inline constexpr Word kAdd = "si";     // (items)
inline constexpr Word kRemove = "ri";  // (items)
inline constexpr Word kLock = "lock";
inline constexpr Word kAccept = "accept";
inline constexpr Word kLeave = "leave";

// City to game.
inline constexpr Word kMade = "made";             // (items)
inline constexpr Word kJoined = "joined";         // (seller's name, seller's items, seller's id int)
inline constexpr Word kBuyerJoined = "hejoined";  // (name, id int)
inline constexpr Word kBuyerLeft = "plleft";
inline constexpr Word kPartnerAdded = "pAdded";  // (items)
inline constexpr Word kPartnerRemoved = "pRem";  // (items)
inline constexpr Word kLocked = "locked";
inline constexpr Word kDealing = "doDeal";
inline constexpr Word kDone = "done";
inline constexpr Word kLeft = "left";
inline constexpr Word kList = "list";  // (count as text, that many CityTradeEntry)

// Both ways.
inline constexpr Word kChat = "chat";  // (name, text); to the game, both are html

}  // namespace city_trade
}  // namespace quorvale::msg
