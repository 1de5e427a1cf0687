#pragma once

#include <cstdint>
#include <map>

#include "server/realm.h"

namespace quorvale::server {

// How long each player has been in lobbies this week, one second a second however many lobbies they sit in. The
// first to come by after a week's end sets off its rewards.
//
// Time is written when a player's last lobby is left, every minute for those who sit, and as the world closes, so a
// crash loses at most a minute of it.
class PlayTime : public platform::Owner {
public:
    static constexpr platform::Duration kWritePeriod = 60s;

    explicit PlayTime(Realm& realm);

    // Brings the figures up to the present, for all who are in a lobby.
    void catchUp();
    std::int64_t secondsOf(const PlayerId& player) const;

    // The player's time has grown by that many seconds. Heard inside the transaction that writes it.
    platform::Signal<const PlayerId&, std::int64_t> counted;

private:
    void count(const PlayerId& player, std::int64_t until);
    void countAll(std::int64_t until);
    void turnWeek();
    void payRewards();

    Realm& realm_;
    // Each player in a lobby, however many lobby rooms and connections they are in, and how far their time is counted.
    std::map<PlayerId, std::int64_t> counted_until_;
};

}  // namespace quorvale::server
