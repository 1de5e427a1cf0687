#pragma once

#include "common/records.h"
#include "server/allowance.h"

namespace quorvale::server {

// The server's side of the pause between chat lines. By player rather than by member, so joining again gains nothing.
class ChatCooldown {
public:
    // Counts the line, if it may be said now.
    bool admits(const PlayerRecord& sender, platform::Duration now) {
        return isModerator(sender.role) || lines_.take(now, sender.id);
    }

private:
    // A little quicker than the game's own cool-down, since the network may bring two lines closer together.
    Allowances lines_{Rate{1.0 / 3, 1}};
};

}  // namespace quorvale::server
