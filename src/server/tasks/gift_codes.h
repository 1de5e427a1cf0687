#pragma once

#include "server/allowance.h"
#include "server/realm.h"

namespace quorvale::server {

// The tasks that check and redeem a gift code. A code gives each player its item once, while it has uses left.
class GiftCodes : public platform::Owner {
public:
    explicit GiftCodes(Realm& realm);

private:
    void check(Member& member);
    void redeem(Member& member);
    // Tells the player if not.
    bool mayGuess(Member& member);
    // Nothing unless the player could redeem the code now.
    std::optional<ItemCode> itemFor(const PlayerId& player, const std::string& code) const;

    Realm& realm_;
    Allowances guesses_;  // By player.
};

}  // namespace quorvale::server
