#pragma once

#include <map>
#include <set>
#include <string>

#include "common/falling_rules.h"
#include "server/realm.h"

namespace quorvale::server {

// Duels of the falling game: pairs those who search in one room, passes their moves and words between the two, and
// counts the duel for whoever it saw die first as lost.
//
// Also grants the power-ups, in a duel or not: each takes a unit of its item, and is granted once a run. A run is a
// player's, whatever rooms and connections they hold. It ends with a single-player total, and a duel is one.
class Duels : public platform::Owner {
public:
    // From the pairing to the jump, for both games to open.
    static constexpr platform::Duration kLeadIn = 3s;

    explicit Duels(Realm& realm);

private:
    void search(Member& member);
    void stopSearch(Member& member);
    void pair(Member& first, Member& second);
    void leave(Member& member);

    void relayDeath(Member& member, const platform::Message& death);
    void correctClaim(Member& member, const std::string& claim);
    void count(const PlayerId& player, bool won);
    void chat(Member& member, const std::string& text);
    void usePowerUp(Member& member, const std::string& code);
    std::string nameOf(const Member& member) const;
    void startRun(const PlayerId& player);

    Realm& realm_;
    // What each player in a mini-game room has used in this run.
    std::map<PlayerId, std::set<falling::PowerUp>> used_;
};

}  // namespace quorvale::server
