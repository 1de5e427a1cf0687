#pragma once

#include <cstddef>

#include "server/realm.h"

namespace quorvale::server {

// One player gives another coins, up to a limit a day, once the welcome no longer holds them.
class CoinGifts : public platform::Owner {
public:
    explicit CoinGifts(Realm& realm);

    // How many different players have had a gift from this one.
    std::size_t receiverCount(const PlayerId& giver) const;

private:
    void give(Member& member, const std::string& currency, const PlayerId& receiver, std::int32_t amount);

    Realm& realm_;
};

}  // namespace quorvale::server
