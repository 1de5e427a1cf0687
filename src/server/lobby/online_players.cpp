/*
 * Keeps each lobby room's list of players in step with their records. The row last announced for a
 * member is stored with that member, and an empty one means they haven't sent "start" yet.
 * Starting, leaving and record updates compare or fill that row, tell the room, and then send the
 * player count and king anew.
 */
#include "server/lobby/online_players.h"

#include <optional>

#include "common/messages/lobby.h"
#include "common/online_player_entry.h"

namespace quorvale::server {
namespace {

// As it was last announced.
std::optional<OnlinePlayerEntry>& rowOf(Member& member) {
    return member.state<std::optional<OnlinePlayerEntry>>();
}

OnlinePlayerEntry entryOf(const PlayerRecord& record) {
    return {record.id, record.name.value_or(std::string(kUnregisteredName)), record.level, record.skin};
}

platform::Message arrivalOf(const OnlinePlayerEntry& row) {
    return platform::Message::of(msg::kPlayerJoined, row.id, row.format());
}

void announceRoomInfo(Room& room) {
    const OnlinePlayerEntry* king = nullptr;
    std::int32_t count = 0;
    for (Member* member : room.members()) {
        const auto& row = rowOf(*member);
        // Members who haven't started are neither counted nor made king.
        if (!row) continue;
        ++count;
        // Strictly higher, so a tie stays with the earlier member: of levels 5, 9 and 9, the first
        // 9 is king.
        if (!king || row->level > king->level) king = &*row;
    }
    if (king) room.broadcast(msg::kRoomInfo, plainName(king->name), count);
}

}  // namespace

OnlinePlayers::OnlinePlayers(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kStart, *this, &OnlinePlayers::start);
    realm.lobby.left.connect(*this, std::bind_front(&OnlinePlayers::leave, this));
    realm.players.updated.connect(*this, std::bind_front(&OnlinePlayers::follow, this));
}

void OnlinePlayers::start(Member& member) {
    auto& row = rowOf(member);
    // A repeated "start" changes nothing, or the room would hear the arrival twice.
    if (row) return;
    // The newcomer's own row is still empty here, so the loop passes over them; the broadcast
    // below announces them.
    for (Member* other : member.room().members()) {
        if (rowOf(*other)) member.send(arrivalOf(*rowOf(*other)));
    }
    row = entryOf(*realm_.players.find(member.player()));
    member.room().broadcast(arrivalOf(*row));
    announceRoomInfo(member.room());
}

void OnlinePlayers::leave(Member& member) {
    // The room never heard of someone who left before starting.
    if (!rowOf(member)) return;
    member.room().broadcast(msg::kPlayerLeft, member.player());
    announceRoomInfo(member.room());
}

void OnlinePlayers::follow(const PlayerId& player) {
    // The same player may be in several rooms, and each has a row of its own to bring up to date.
    for (Member* member : realm_.lobby.membersOf(player)) {
        auto& row = rowOf(*member);
        const OnlinePlayerEntry current = entryOf(*realm_.players.find(player));
        // A record changes for many reasons. Unless the id, name, level or skin differs, the room
        // hears nothing.
        if (!row || row == current) continue;
        // Stored first, because the room info below is worked out from the stored rows.
        row = current;
        // A game ignores the arrival of a player whom it lists already.
        member->room().broadcast(msg::kPlayerLeft, player);
        member->room().broadcast(arrivalOf(current));
        announceRoomInfo(member->room());
    }
}

}  // namespace quorvale::server
