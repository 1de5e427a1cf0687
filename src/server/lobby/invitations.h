#pragma once

#include <string>

#include "server/realm.h"

namespace quorvale::server {

// A new player who comes through a friend's link earns both of them the week's item, once.
// A player is new for a week after the first sign-in, and only to those who were here before.
class Invitations : public platform::Owner {
public:
    explicit Invitations(Realm& realm);

private:
    struct Week {
        ItemCode item;
        std::string reset;  // The date of next Monday, in UTC.
    };

    void signIn(Member& member);
    void open(Member& member);
    void receive(Member& member, const PlayerId& inviter);

    Week thisWeek() const;
    bool isNewTo(const PlayerId& player, const PlayerId& inviter) const;

    Realm& realm_;
};

}  // namespace quorvale::server
