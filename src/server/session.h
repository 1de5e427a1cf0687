#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/backend/wire.h"
#include "server/allowance.h"
#include "server/outbox.h"
#include "server/realm.h"
#include "server/work_allowances.h"

namespace quorvale::server {

// What each player, and each address or block, may still read and have the server do, whichever connection it
// comes through.
struct ReadAllowances {
    explicit ReadAllowances(const Limits& limits)
        : by_player(limits.records_by_player), by_address(limits.records_by_address), work(limits) {}

    Allowances by_player;
    Allowances by_address;  // By addressBlockOf.
    WorkAllowances work;
};

// One game's socket: who has signed in on it, and the rooms joined through it. It serves a single player, so signing
// in again costs nothing.
class Session : public platform::Owner {
public:
    // `address` is that of the peer.
    Session(Realm& realm, Peer& peer, ReadAllowances& reads, std::string_view address);

    // "" before the sign-in.
    const PlayerId& player() const { return player_; }
    Outbox& outbox() { return outbox_; }

    // Returns false if the frame breaks the protocol or a limit, and the connection has to end.
    [[nodiscard]] bool receive(std::string_view frame);
    void leaveAllRooms();
    // The channel's member is being removed from its room.
    void forget(platform::wire::Id channel);
    // See Member::mayRead.
    bool mayRead(int records);
    // What the server's work for this connection is charged to.
    const Payer& payer() const { return payer_; }

private:
    using Outcome = platform::Result<platform::Json>;

    bool take(const platform::wire::RoomMessage& packet);
    bool take(const platform::wire::Close& packet);
    bool take(const platform::wire::Request& packet);
    bool take(const platform::wire::Answer&) { return false; }

    Outcome serve(platform::wire::Id, const platform::Credentials& credentials);
    Outcome serve(platform::wire::Id channel, const platform::JoinRequest& request);
    Outcome serve(platform::wire::Id, const platform::wire::ListRooms& request);
    Outcome serve(platform::wire::Id, const platform::wire::Load& request);
    Outcome serve(platform::wire::Id, const platform::RangeQuery& query);
    Outcome serve(platform::wire::Id, platform::wire::LoadVault);
    Outcome serve(platform::wire::Id, platform::wire::LoadPlayerObject);

    // Once for each run of refused messages, which would otherwise bring as many answers.
    void tellTooMuch(Member& member);
    bool makeSpaceForRoom();
    Rooms& roomsOf(const Member& member);
    void remove(Member& member);

    Realm& realm_;
    Outbox outbox_;
    Allowance packets_;
    Allowance bytes_;
    ReadAllowances& reads_;
    std::string address_block_;
    PlayerId player_;
    Payer payer_;
    // Whether the packet in hand may be served, and whether the player has been told that one was not.
    bool may_work_ = true;
    bool told_too_much_ = false;
    std::map<platform::wire::Id, Member*> members_;
};

}  // namespace quorvale::server
