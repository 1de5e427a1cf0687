#pragma once

#include "server/realm.h"

namespace quorvale::server {

// "CheckID" and "CheckMAID": a game that takes itself for another player than its token says, or whose player has
// been banned meanwhile, is put out of the lobby.
class IdentityCheck : public platform::Owner {
public:
    explicit IdentityCheck(Realm& realm);

private:
    void check(Member& member, const PlayerId& claimed);

    Realm& realm_;
};

}  // namespace quorvale::server
