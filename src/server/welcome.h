#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/realm.h"

namespace quorvale::server {

// What the house hands a new account, from its starter kit to its codes, notices and the prizes of its first hour, is
// kept (see Ledger::move): it may be spent in the house's shops, worn, opened and played with, never passed on, and
// so is what it buys, opens or wins with that. Besides, the account passes nothing on to another player until it has
// spent `new_account_hold_minutes` in lobbies, so many accounts made by one person bring another no more than what
// they earned by playing. Accounts made before these rules are never held.
class Welcome : public platform::Owner {
public:
    static constexpr std::int64_t kDefaultMinutes = 120;
    // For at least so long in lobbies an account is new, and what the house hands it is kept.
    static constexpr std::int64_t kFirstHourMinutes = 60;

    explicit Welcome(Realm& realm);

    // Only inside Realm::transact, for an account just made: its starter kit, and the hold.
    void give(const PlayerId& player);
    // Why the player may not pass anything on yet, fit to show them, with how long is left; nothing once they may.
    std::optional<std::string> whyHeld(const PlayerId& player) const;
    // Whether the account is still in its first hour, or held.
    bool isNew(const PlayerId& player) const;
    // Where a rule's handout to the player comes from: the rule's mint, which keeps what it gives while the account is
    // new.
    Account handout(const PlayerId& player, std::string_view rule) const;

private:
    void played(const PlayerId& player, std::int64_t seconds);
    std::int64_t playedSeconds(const PlayerId& player) const;

    Realm& realm_;
    std::int64_t held_seconds_;
    std::int64_t new_seconds_;
};

}  // namespace quorvale::server
