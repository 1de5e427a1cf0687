#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

inline constexpr std::size_t kLeaderboardPlaces = 10;

// Both are plain text.
struct LeaderboardEntry {
    std::string name;
    std::string score;
};

// The first kLeaderboardPlaces entries of a JSON array; none of any other text.
std::vector<LeaderboardEntry> parseLeaderboard(std::string_view json);
std::string formatLeaderboard(const std::vector<LeaderboardEntry>& entries);

}  // namespace quorvale
