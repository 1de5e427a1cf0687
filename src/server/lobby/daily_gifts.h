#pragma once

#include "server/prizes.h"
#include "server/realm.h"

namespace quorvale::server {

// A player may choose one gift a day (UTC). Every lobby offers it until it is taken.
class DailyGifts : public platform::Owner {
public:
    explicit DailyGifts(Realm& realm);

private:
    void offer(Member& member);
    void choose(Member& member, const std::string& choice);
    platform::Json lastOffer(const PlayerId& player) const;

    Realm& realm_;
    const PrizePools pools_;
};

}  // namespace quorvale::server
