#pragma once

#include <cstdint>

#include "server/realm.h"

namespace quorvale::server {

// What the house gives a new account, from its starter kit to its codes, notices and gifts, is its own: it may be
// spent in the house's shops, worn, opened and played with, but the account passes nothing on to another player until
// it has played for as long as "welcome" in assets/world.json says. So many accounts made by one person give no more
// than as many hours of play would. Accounts made before that rule are never held.
class Welcome : public platform::Owner {
public:
    static constexpr std::int64_t kDefaultMinutes = 120;

    explicit Welcome(Realm& realm);

    // Only inside Realm::transact, for an account just made: its starter kit, and the hold.
    void give(const PlayerId& player);
    // Whether the player may not pass anything on yet.
    bool holds(const PlayerId& player) const;

private:
    void played(const PlayerId& player, std::int64_t seconds);

    Realm& realm_;
    std::int64_t held_seconds_;
};

}  // namespace quorvale::server
