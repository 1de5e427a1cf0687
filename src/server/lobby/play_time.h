#pragma once

#include <cstdint>

#include "server/realm.h"

namespace quorvale::server {

// How long each player has been in lobbies this week. The first to come by after a week's end sets off its rewards.
class PlayTime : public platform::Owner {
public:
    explicit PlayTime(Realm& realm);

    // Brings the figures up to the present, for all who are in a lobby.
    void catchUp();
    std::int64_t secondsOf(const PlayerId& player) const;

private:
    void count(Member& member, std::int64_t until);
    void countAll(std::int64_t until);
    void turnWeek();
    void payRewards();

    Realm& realm_;
};

}  // namespace quorvale::server
