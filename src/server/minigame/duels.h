#pragma once

#include <string>

#include "server/realm.h"

namespace quorvale::server {

// Duels of the falling game: pairs those who search in one room, passes their moves and words between the two, and
// counts the duel for whoever it saw die first as lost. Also grants the power-ups, in a duel or not.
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

    Realm& realm_;
};

}  // namespace quorvale::server
