#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/realm.h"

namespace quorvale::server {

struct RankedPlayer {
    PlayerRecord player;
    std::int64_t score = 0;
};

// Best first, and of equals the older player. Whoever is banned or has scored nothing is left out.
std::vector<RankedPlayer> bestPlayers(const Realm& realm, std::size_t most,
                                      const std::function<std::int64_t(const PlayerId&)>& score_of);

}  // namespace quorvale::server
