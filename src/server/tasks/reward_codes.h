#pragma once

#include "server/realm.h"

namespace quorvale::server {

// The task "GiveItem": a code that came in a push message pays each player once.
class RewardCodes : public platform::Owner {
public:
    explicit RewardCodes(Realm& realm);

private:
    void redeem(Member& member);

    Realm& realm_;
};

}  // namespace quorvale::server
