#pragma once

#include "server/realm.h"

namespace quorvale::server {

// In the first lobby of each day (UTC) a player may choose a gift.
class DailyGifts : public platform::Owner {
public:
    explicit DailyGifts(Realm& realm);

private:
    void offer(Member& member);
    void choose(Member& member, const std::string& choice);
    platform::Json lastOffer(const PlayerId& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server
