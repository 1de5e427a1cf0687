#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/leaderboard_entry.h"
#include "server/best_players.h"
#include "server/realm.h"

namespace quorvale::server {

// The six rankings, each read from the top of an index of the world's file. Its answer is kept for a while: however
// many ask, and however often, the server reads it only now and then.
class Leaderboards : public platform::Owner {
public:
    explicit Leaderboards(Realm& realm);

private:
    struct Answer {
        std::string json;
        platform::Duration good_until{};
    };

    std::string answer(const std::string& board);
    std::vector<LeaderboardEntry> rankPlayers(std::string_view board) const;
    std::vector<LeaderboardEntry> rankGuilds() const;
    Ranking rankingOf(std::string_view board) const;

    Realm& realm_;
    std::map<std::string, Answer> answers_;  // One for each board that exists.
};

}  // namespace quorvale::server
