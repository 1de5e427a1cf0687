/*
 * Keeps a best run and duel points for each player, in separate tables, and adds the changes of
 * both to the same standing, standing::kScore. The setters pass on the difference from the stored
 * value, so the standing moves with the tables.
 */
#include "server/minigame/highscores.h"

#include <algorithm>

#include "platform/json.h"
#include "server/standings.h"

namespace quorvale::server {
namespace {
constexpr std::string_view kTable = "highscores";
constexpr const char* kScoreKey = "score";
constexpr std::string_view kPointsTable = "duel_points";
constexpr const char* kPointsKey = "points";
}  // namespace

std::int32_t bestScore(const Store& store, const PlayerId& player) {
    const auto record = store.get(kTable, player);
    return record ? record->value(kScoreKey, 0) : 0;
}

std::int64_t duelPoints(const Store& store, const PlayerId& player) {
    const auto record = store.get(kPointsTable, player);
    return record ? record->value(kPointsKey, std::int64_t{0}) : 0;
}

void setBestScore(Store& store, const PlayerId& player, std::int32_t score) {
    // Must come before the put, which replaces the score that the difference needs: 120 after 100
    // adds 20.
    addToStanding(store.database(), standing::kScore, player, std::int64_t{score} - bestScore(store, player));
    store.put(kTable, player, {{kScoreKey, score}});
}

void addDuelPoints(Store& store, const PlayerId& player, std::int32_t change) {
    const std::int64_t before = duelPoints(store, player);
    // The standing gets the change that is left after the cut at zero: 3 points and a change of
    // -10 give 0, so it falls by 3.
    const std::int64_t points = std::max<std::int64_t>(before + change, 0);
    addToStanding(store.database(), standing::kScore, player, points - before);
    store.put(kPointsTable, player, {{kPointsKey, points}});
}

}  // namespace quorvale::server
