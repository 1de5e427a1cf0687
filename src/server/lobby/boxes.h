#pragma once

#include "common/box_kinds.h"
#include "server/prizes.h"
#include "server/realm.h"

namespace quorvale::server {

// Offers and opens chests, packs and sets, and mixes.
class Boxes : public platform::Owner {
public:
    explicit Boxes(Realm& realm);

private:
    void offer(Member& member, const std::string& word);
    void offerAllHeld(Member& member);
    void open(Member& member, const BoxKind& kind);
    bool holds(const PlayerId& player, const BoxKind& kind) const;

    Realm& realm_;
    const PrizePools pools_;
};

}  // namespace quorvale::server
