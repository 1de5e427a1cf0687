#pragma once

#include <cstdint>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// The one code event of the world: staff start it, and the first three players with its code win its prize.
//
// Whoever opens a place pays for it at once, into an escrow: the maker for three, and whoever deletes a winner for one
// more. Only the administrator and the world's first event draw on the house, so no other role can create items.
class CodeEvents : public platform::Owner {
public:
    explicit CodeEvents(Realm& realm);

    EventRecord record() const;

private:
    void make(Member& member, Unread claimed_name, double hash, bool special, const std::string& description,
              const std::string& items, const std::string& amount);
    void countTry(Member& member);
    void claim(Member& member, const std::string& link, double hash);
    void deleteWinner(Member& member, const std::string& place);

    // These only inside Realm::transact.
    void openFirstEvent();
    void start(EventRecord event);
    void save(const EventRecord& event);

    // What the player pays with now: their own items, or the house's for an administrator or no player.
    Account purseOf(const PlayerId& player) const;
    // Whose items those are: the player's id, or "" for the house's.
    std::string stockerOf(const PlayerId& player) const;
    static Account purseOfStocker(const std::string& stocker);
    bool isFromStaff(const Member& member) const;
    bool triesAreUnlimited() const;
    void refreshEveryone();

    Realm& realm_;
};

}  // namespace quorvale::server
