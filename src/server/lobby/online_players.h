#pragma once

#include "server/realm.h"

namespace quorvale::server {

// A lobby's online list. A player is in it from "start" on, and their row follows their record.
// The room king is the listed player with the highest level, and of several the one who came first.
class OnlinePlayers : public platform::Owner {
public:
    explicit OnlinePlayers(Realm& realm);

private:
    void start(Member& member);
    void leave(Member& member);
    void follow(const PlayerId& player);

    Realm& realm_;
};

}  // namespace quorvale::server
