/*
 * Pages through a ranking until enough players who have a record and are not banned are found, or
 * the ranking runs out.
 */
#include "server/best_players.h"

namespace quorvale::server {

std::vector<RankedPlayer> bestPlayers(const Realm& realm, std::size_t most, const Ranking& ranking) {
    std::vector<RankedPlayer> best;
    // As many as are still wanted, and again past those who are banned.
    for (std::int64_t offset = 0; best.size() < most;) {
        const auto page_size = static_cast<std::int64_t>(most - best.size());
        const std::vector<Standing> page = ranking(page_size, offset);
        for (const Standing& standing : page) {
            std::optional<PlayerRecord> player = realm.players.find(standing.player);
            if (player && !player->isBanned()) best.push_back({std::move(*player), standing.score});
        }
        if (std::ssize(page) < page_size) break;
        // With 10 wanted and 3 of the first ten banned, the next call asks for 3 from offset 10.
        offset += page_size;
    }
    return best;
}

}  // namespace quorvale::server
