#pragma once

#include <optional>
#include <string_view>

namespace quorvale {

enum class Role { kNormal, kVip, kTrusted, kTrusted2, kEmblem, kHelper, kEventer, kDesigner, kPlayerSupport, kAdmin };

// The word that stands for the role in a player's record.
std::string_view roleWord(Role role);
std::optional<Role> parseRole(std::string_view word);

// May run events, and joins lobbies with the staff word.
bool isStaff(Role role);
// May use the moderation commands, and chats without a cool-down.
bool isModerator(Role role);
// Is shown the side panel's notices.
bool seesNotices(Role role);

// A staff skin is for its own role, and for the administrator; any other item is for all.
bool mayWear(Role role, std::string_view item_code);

}  // namespace quorvale
