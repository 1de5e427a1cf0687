#pragma once

#include <cstdint>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// What anyone may know of a player, and the reports against them.
class PlayerCards : public platform::Owner {
public:
    explicit PlayerCards(Realm& realm);

private:
    void describe(Member& member, const PlayerId& id);
    void listItems(Member& member, const PlayerId& id);
    void report(Member& member, const std::string& answer, const PlayerId& id);

    // One point for each different partner in the player's latest trades.
    std::int32_t trustOf(const PlayerId& player) const;
    std::string statusOf(const PlayerRecord& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server
