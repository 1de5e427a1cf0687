#pragma once

#include "server/prizes.h"
#include "server/realm.h"

namespace quorvale::server {

// A scratch card pays one of three prizes, once. One that was put aside is shown again in the next lobby.
class ScratchCards : public platform::Owner {
public:
    explicit ScratchCards(Realm& realm);

    // Gives the player one more card, and shows it in the player's lobby. Call it outside any transaction.
    void offer(const PlayerId& player);

private:
    void claim(Member& member, const std::string& choice);
    std::int64_t openCards(const PlayerId& player) const;
    std::int64_t keptCards(const PlayerId& player) const;

    Realm& realm_;
    const PrizePools pools_;
};

}  // namespace quorvale::server
