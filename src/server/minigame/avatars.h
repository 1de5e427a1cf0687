#pragma once

#include "server/realm.h"

namespace quorvale::server {

// The avatars of a lobby: who is there, in which outfit, and their moves.
class Avatars : public platform::Owner {
public:
    explicit Avatars(Realm& realm);

private:
    void arrive(Member& member);
    void follow(const PlayerId& player);
    void refresh(Member& member, Unread claimed_id, Unread whose, double x);
    void resetAll(Member& member);

    // Returns whether the avatar looks other than before.
    bool dress(Member& member);
    double spawnX(const Room& room);
    Role roleOf(const Member& member) const;

    Realm& realm_;
};

}  // namespace quorvale::server
