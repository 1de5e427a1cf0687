#pragma once

#include <cstdint>

#include "common/ids.h"
#include "server/store.h"

namespace quorvale::server {

// Each player's best single-player run of the falling game; 0 for one who has never finished a run.
std::int32_t bestScore(const Store& store, const PlayerId& player);

// What the player's duels have earned; never below 0.
std::int64_t duelPoints(const Store& store, const PlayerId& player);

// Only inside Realm::transact.
void setBestScore(Store& store, const PlayerId& player, std::int32_t score);
void addDuelPoints(Store& store, const PlayerId& player, std::int32_t change);

}  // namespace quorvale::server
