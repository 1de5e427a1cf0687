#pragma once

#include <string_view>

#include "server/realm.h"

namespace quorvale::server {

// Whether the player may join that room: the ban, the limit of players, and the lobby's access rule, which also holds
// for the rooms beside it. Anyone may join a task room.
platform::Result<> admit(Realm& realm, const PlayerId& player, RoomType type, std::string_view lobby_key);

}  // namespace quorvale::server
