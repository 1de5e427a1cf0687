#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/leaderboard_entry.h"
#include "server/realm.h"

namespace quorvale::server {

// The six rankings. Working one out looks at every player, so its answer is kept for a while: however many ask, and
// however often, the server does that work only now and then.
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
    std::int64_t scoreOf(std::string_view board, const PlayerId& player) const;

    Realm& realm_;
    std::map<std::string, Answer> answers_;  // One for each board that exists.
};

}  // namespace quorvale::server
