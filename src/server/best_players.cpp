#include "server/best_players.h"

#include <map>

namespace quorvale::server {

std::vector<RankedPlayer> bestPlayers(const Realm& realm, std::size_t most,
                                      const std::function<std::int64_t(const PlayerId&)>& score_of) {
    std::multimap<std::int64_t, PlayerId, std::greater<>> by_score;
    for (const PlayerId& id : realm.players.ids()) by_score.emplace(score_of(id), id);

    std::vector<RankedPlayer> best;
    for (const auto& [score, id] : by_score) {
        if (best.size() == most || score <= 0) break;
        PlayerRecord player = *realm.players.find(id);
        if (!player.isBanned()) best.push_back({std::move(player), score});
    }
    return best;
}

}  // namespace quorvale::server
