#pragma once

#include <map>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// Takes the totals of single-player runs, and rewards a new best. The server doesn't see the run: all it can tell is
// whether there was time for it, since the player came in or last reported one, in whichever mini-game room.
//
// A new best earns a scratch card only once in the hours of assets/world.json's "new_best_cards", so that reporting
// one more point each time is worth no more than playing.
class RunTotals : public platform::Owner {
public:
    explicit RunTotals(Realm& realm);

private:
    void report(Member& member, const std::string& total_text);
    // Only inside Realm::transact. Notes the card if one is due.
    bool earnsCard(const PlayerId& player);

    Realm& realm_;
    // Each player in a mini-game room, however many rooms and connections they hold, and when their run began.
    std::map<PlayerId, platform::Duration> run_started_;
};

}  // namespace quorvale::server
