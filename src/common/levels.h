#pragma once

#include <cstdint>

// A player's level is also the number of their badge. From kFirstEmblem on it is an emblem rather than a count.
namespace quorvale::level {

inline constexpr std::int32_t kFirst = 1;
inline constexpr std::int32_t kFirstEmblem = 120;
inline constexpr std::int32_t kTeam = 120;
inline constexpr std::int32_t kTeamLead = 121;
inline constexpr std::int32_t kDeveloper = 127;
inline constexpr std::int32_t kTrusted = 128;
inline constexpr std::int32_t kLast = 134;

}  // namespace quorvale::level
