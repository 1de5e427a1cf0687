#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/leaderboard_entry.h"
#include "server/realm.h"

namespace quorvale::server {

// The six rankings, worked out when they are asked for.
class Leaderboards : public platform::Owner {
public:
    explicit Leaderboards(Realm& realm);

private:
    std::vector<LeaderboardEntry> rankPlayers(std::string_view board) const;
    std::vector<LeaderboardEntry> rankGuilds() const;
    // 0 on a board that doesn't exist.
    std::int64_t scoreOf(std::string_view board, const PlayerId& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server
