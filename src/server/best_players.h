#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/realm.h"
#include "server/standings.h"

namespace quorvale::server {

struct RankedPlayer {
    PlayerRecord player;
    std::int64_t score = 0;
};

// A page of a board's players in its order, best first and of equals the older player, with scores above zero.
using Ranking = std::function<std::vector<Standing>(std::int64_t limit, std::int64_t offset)>;

// The first of the ranking who are not banned.
std::vector<RankedPlayer> bestPlayers(const Realm& realm, std::size_t most, const Ranking& ranking);

}  // namespace quorvale::server
