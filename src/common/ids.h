#pragma once

#include <string>
#include <string_view>

namespace quorvale {

// A player's number, in decimal digits.
using PlayerId = std::string;

// The key of an item in vaults, messages and the catalogue, compared exactly. "" is no item.
using ItemCode = std::string;

// The backend's user id is the player id behind this prefix; a few record fields keep that form.
inline constexpr std::string_view kUserIdPrefix = "fb";

inline std::string userIdOf(const PlayerId& player) {
    return std::string(kUserIdPrefix) + player;
}

inline PlayerId playerIdOf(std::string_view user_id) {
    if (user_id.starts_with(kUserIdPrefix)) user_id.remove_prefix(kUserIdPrefix.size());
    return PlayerId(user_id);
}

}  // namespace quorvale
