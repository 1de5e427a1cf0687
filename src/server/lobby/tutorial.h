#pragma once

#include "server/realm.h"

namespace quorvale::server {

// "finish": the player has been through the tutorial, and isn't shown it again.
class Tutorial : public platform::Owner {
public:
    explicit Tutorial(Realm& realm);

    // Once in a player's life.
    platform::Signal<Member&> finished;
};

}  // namespace quorvale::server
