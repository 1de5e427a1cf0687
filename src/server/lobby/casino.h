#pragma once

#include <cstdint>

#include "common/slot_rules.h"
#include "server/realm.h"

namespace quorvale::server {

// The slot machine. A play costs its bet in green cash, and a win pays the bet times the multiplier.
class Casino : public platform::Owner {
public:
    explicit Casino(Realm& realm);

private:
    void play(Member& member, std::int32_t bet, std::int32_t multiplier);
    void pay(const PlayerId& player, std::int64_t prize);
    ReelsWinnersRecord lastWinners() const;

    Realm& realm_;
    double payback_;  // The share of all bets that is won back in the long run, whatever the multiplier.
};

}  // namespace quorvale::server
