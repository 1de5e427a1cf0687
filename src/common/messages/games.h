#pragma once

#include "common/messages/shell.h"

// The falling game, in the mini-game room, and the slot machine, in the lobby.
namespace quorvale::msg {

// Both ways: the game asks, and the server says that it is so.
inline constexpr Word kSearchDuel = "sls";
inline constexpr Word kStopSearch = "sle";
inline constexpr Word kPowerUp = "pu";        // (code)
inline constexpr Word kDuelChat = "cmp";      // (text); from the server: (name, text)
inline constexpr Word kDuelUpdate = "ump";    // An envelope, relayed to the opponent:
inline constexpr Word kDuelPosition = "pos";  // (x int)
inline constexpr Word kDiedByBox = "die";     // (box index int)
inline constexpr Word kDiedByRocket = "dieR";
inline constexpr Word kOpponentLeft = "leave";  // Only from the server.

// Game to server.
inline constexpr Word kRunTotal = "ts";      // (score as text)
inline constexpr Word kDuelResult = "ampp";  // (kDuelWon or kDuelLost, points int)
inline constexpr Word kDuelWon = "wm";
inline constexpr Word kDuelLost = "lm";
inline constexpr Word kLeaveDuel = "lms";
inline constexpr Word kPlaySlots = "slots";  // (bet int, multiplier int)

// Server to game.
inline constexpr Word kDuelFound = "smp";  // (opponent's name, seed int)
inline constexpr Word kDuelStarts = "fs";
inline constexpr Word kOpponentBombWave = "bws";         // A code of kPowerUp.
inline constexpr Word kNewHighscore = "highscore_disp";  // (score int)
inline constexpr Word kSlotResult = "slotr";             // (kSlotWon or kSlotLost)
inline constexpr Word kSlotWon = "won";
inline constexpr Word kSlotLost = "lost";
inline constexpr Word kSlotRefused = "slotr2";

}  // namespace quorvale::msg
