#pragma once

#include "common/messages/shell.h"

// A player's standing, in a lobby: the card, the leaderboards, ranks and renaming.
namespace quorvale::msg {

inline constexpr Word kGetPlayerStats = "GetPStats";  // (player id)
// (player id, name html, level int, skin, coins int, trust int, reports int, status html, verified bool,
// in a guild bool, profile link). For nobody, a kAlert of refusal::kNoSuchPlayer comes instead.
inline constexpr Word kGotPlayerStats = "GotPStats";
inline constexpr Word kReportPlayer = "report";  // (yes or no, player id)

// From the game (a board); to it (a JSON array of {name, score}, best first).
inline constexpr Word kLeaderboard = "leaderboard";

inline constexpr Word kRankUp = "RankUp";  // From the game (yes or no); to it ().
inline constexpr Word kUpdateRanks = "UpdateVer";

inline constexpr Word kRename = "rename";  // (name)
inline constexpr Word kRenamed = "Remc";   // (one of the next three, html)
inline constexpr Word kRenameDone = "done";
inline constexpr Word kRenameTooLong = "maxed";
inline constexpr Word kRenameRefused = "other";

}  // namespace quorvale::msg

namespace quorvale::board {

inline constexpr msg::Word kCoins = "coins";
inline constexpr msg::Word kGreenCash = "greencash";
inline constexpr msg::Word kItems = "items";
inline constexpr msg::Word kTime = "time";
inline constexpr msg::Word kPopularity = "popularity";
inline constexpr msg::Word kScore = "score";

}  // namespace quorvale::board
