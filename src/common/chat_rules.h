#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// What the game and the server agree on about the chat.
namespace quorvale::chat {

// In characters, for all but staff.
inline constexpr std::size_t kLongestLine = 100;
// In the market city, in the street or in a trade.
inline constexpr std::size_t kLongestCityLine = 120;

inline constexpr double kLeastStaffVolume = 1;
inline constexpr double kMostVolume = 3;

// Asks the server to announce the player's row again, and is not shown.
inline constexpr std::string_view kRefreshLine = "/r";

struct Smiley {
    std::string_view line;
    std::string_view art;
};

// A line that is one of these also pops up on its sender's row. For the first, a worn emoji stands in.
inline constexpr auto kSmileys = std::to_array<Smiley>({
    {":)", "smileys/smile"},
    {":D", "smileys/grin"},
    {";)", "smileys/wink"},
    {":(", "smileys/sad"},
    {":O", "smileys/surprise"},
    {":P", "smileys/tongue"},
    {":*", "smileys/kiss"},
    {"<3", "smileys/heart"},
});

constexpr const Smiley* findSmiley(std::string_view line) {
    const auto* found = std::ranges::find(kSmileys, line, &Smiley::line);
    return found == kSmileys.end() ? nullptr : found;
}

}  // namespace quorvale::chat
