#pragma once

#include <string>

#include "server/realm.h"

namespace quorvale::server {

// A new player who comes through a friend's link earns both of them the week's item, once the newcomer has played a
// while. A player is new for a week after the first sign-in, and only to those who were here before. An inviter is
// paid for a few friends a week, as assets/world.json's "invitation_rewards" says; friends beyond that still count.
class Invitations : public platform::Owner {
public:
    explicit Invitations(Realm& realm);

private:
    struct Week {
        ItemCode item;
        std::string reset;  // The date of next Monday, in UTC.
    };
    struct Rewards {
        std::int64_t a_week = 3;               // For each inviter.
        std::int64_t after_seconds = 30 * 60;  // In lobbies, from the acceptance on.
    };

    void signIn(Member& member);
    void open(Member& member);
    void receive(Member& member, const PlayerId& inviter);
    // Only inside Realm::transact.
    void played(const PlayerId& player, std::int64_t seconds);
    void pay(const PlayerId& player, const PlayerId& inviter, const ItemCode& item);
    // Counts one reward of the inviter's week, unless the week has had all of them.
    bool takeReward(const PlayerId& inviter);

    Week thisWeek() const;
    Rewards rewards() const;
    bool isNewTo(const PlayerId& player, const PlayerId& inviter) const;

    Realm& realm_;
};

}  // namespace quorvale::server
