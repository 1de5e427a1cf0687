#include "server/session.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/messages/shell.h"
#include "common/refusals.h"
#include "platform/string_tools.h"
#include "server/address_block.h"
#include "server/admission.h"
#include "server/guard.h"

namespace quorvale::server {
namespace {

namespace wire = platform::wire;
using platform::Error;
using platform::Json;

const Error kNotSignedIn{"You are not signed in.", Error::Kind::kBadToken};
const Error kNoSuchRoom{"There is no such room.", Error::Kind::kNotFound};
const Error kTooMuch{refusal::kTooMuchAtOnce};

}  // namespace

Session::Session(Realm& realm, Peer& peer, ReadAllowances& reads, std::string_view address)
    : realm_(realm),
      outbox_(realm.clock, peer),
      packets_(realm.settings.limits.packets),
      bytes_(realm.settings.limits.bytes),
      reads_(reads),
      address_block_(addressBlockOf(address)),
      payer_(address) {}

// What reading the frame took is charged before its first packet is looked at, and then each packet what it took,
// whatever its kind.
bool Session::receive(std::string_view frame) {
    const platform::Duration now = realm_.clock.now();
    if (frame.size() > realm_.settings.limits.frame_bytes || !bytes_.take(now, frame.size())) return false;
    std::optional<WorkAllowances::Meter> reading(std::in_place, reads_.work, now, payer_);
    const auto packets = wire::decodeFrame(frame);
    if (!packets || !packets_.take(now, std::max<std::size_t>(packets->size(), 1))) return false;
    reading.reset();
    return std::ranges::all_of(*packets, [this, now](const wire::Packet& packet) {
        may_work_ = reads_.work.has(now, payer_);
        const WorkAllowances::Meter meter(reads_.work, now, payer_);
        return std::visit([this](const auto& held) { return take(held); }, packet);
    });
}

// What the rules do when a player leaves is charged as their join was.
void Session::leaveAllRooms() {
    const WorkAllowances::Meter meter(reads_.work, realm_.clock.now(), payer_);
    while (!members_.empty()) remove(*members_.begin()->second);
}

void Session::forget(wire::Id channel) {
    if (members_.erase(channel) > 0) outbox_.frame().add(wire::Close{channel});
}

// A channel that is not joined is no fault: the game may not have heard yet that it was put out.
bool Session::take(const wire::RoomMessage& packet) {
    const auto found = members_.find(packet.channel);
    if (found == members_.end()) return true;
    if (!may_work_) {
        tellTooMuch(*found->second);
        return true;
    }
    told_too_much_ = false;
    roomsOf(*found->second).dispatch(*found->second, packet.message);
    return true;
}

bool Session::take(const wire::Close& packet) {
    if (const auto leaving = members_.extract(packet.channel)) remove(*leaving.mapped());
    return true;
}

bool Session::take(const wire::Request& packet) {
    if (members_.contains(packet.id)) return false;
    Outcome outcome = kNotSignedIn;
    // An answer that the peer could not be sent is not built.
    if (!may_work_ || outbox_.pending() > realm_.settings.limits.queued_bytes / 2) {
        outcome = kTooMuch;
    } else if (!player_.empty() || std::holds_alternative<platform::Credentials>(packet.body)) {
        const auto served = guarded(
            [&] { outcome = std::visit([&](const auto& body) { return serve(packet.id, body); }, packet.body); });
        if (!served) outcome = served.error();
    }
    outbox_.frame().add(wire::Answer{packet.id, std::move(outcome)});
    // The rules hear of a join after the game, so that what they send follows the answer.
    if (const auto joined = members_.find(packet.id); joined != members_.end()) {
        roomsOf(*joined->second).announce(*joined->second);
    }
    return true;
}

Session::Outcome Session::serve(wire::Id, const platform::Credentials& credentials) {
    if (credentials.game_id != realm_.settings.game_id) return Error{"This server hosts another game."};
    const auto player = realm_.accounts.playerOf(credentials.access_token);
    if (!player) return Error{"This server doesn't know your login.", Error::Kind::kBadToken};
    if (!player_.empty() && player_ != *player) return Error{"Another player is signed in on this connection."};
    player_ = payer_.player = *player;
    return wire::writeUserId(userIdOf(player_));
}

Session::Outcome Session::serve(wire::Id channel, const platform::JoinRequest& request) {
    const auto type = parseRoomType(request.room_type);
    if (!type) return kNoSuchRoom;
    const bool is_task = type == RoomType::kTask;
    const auto key = is_task ? kNoLobby : lobbyKeyOf(request.room_id.value_or(""), *type);
    if (!key || (is_task && request.room_id)) return kNoSuchRoom;
    if (const auto admitted = admit(realm_, player_, *type, *key); !admitted) return admitted.error();
    if (!makeSpaceForRoom()) return Error{"You are in too many rooms."};

    Rooms& rooms = realm_.rooms(*type);
    if (const Room* room = is_task ? nullptr : rooms.find(*key)) {
        if (Member* older = room->find(player_)) rooms.remove(*older);
    }
    members_[channel] = &rooms.add(*key, {*this, channel, request.join_data});
    return Json::object();
}

// A task room is private, whatever its join asked for.
Session::Outcome Session::serve(wire::Id, const wire::ListRooms& request) {
    const auto type = parseRoomType(request.room_type);
    if (!type) return kNoSuchRoom;
    std::vector<platform::RoomInfo> listed;
    if (type != RoomType::kTask) {
        for (const Room* room : realm_.rooms(*type).all()) {
            listed.push_back({roomIdOf(room->lobbyKey(), *type), static_cast<int>(room->members().size())});
        }
    }
    return wire::writeRooms(listed);
}

Session::Outcome Session::serve(wire::Id, const wire::Load& request) {
    return realm_.tables.load(player_, request.table, request.key);
}

Session::Outcome Session::serve(wire::Id, const platform::RangeQuery& query) {
    const int limit = std::clamp(query.limit, 0, realm_.settings.limits.records_per_range);
    if (!mayRead(limit)) return kTooMuch;
    return realm_.tables.loadRange(query.table, query.index, query.start, limit);
}

Session::Outcome Session::serve(wire::Id, wire::LoadVault) {
    const Account account = Account::of(player_);
    const auto items = realm_.ledger.items(account);
    return wire::writeVault({{items.begin(), items.end()}, realm_.ledger.count(account, Currency::kGreenCash)});
}

Session::Outcome Session::serve(wire::Id, wire::LoadPlayerObject) {
    return Json::object();
}

// Counted before they are read, against the player and the address alike, so that neither a second connection nor
// a second account of the same address reads more.
bool Session::mayRead(int records) {
    const platform::Duration now = realm_.clock.now();
    if (reads_.by_player.leftAt(now, player_) < records || reads_.by_address.leftAt(now, address_block_) < records) {
        return false;
    }
    return reads_.by_player.take(now, player_, records) && reads_.by_address.take(now, address_block_, records);
}

void Session::tellTooMuch(Member& member) {
    if (!std::exchange(told_too_much_, true)) member.send(msg::kAlert, platform::escapeHtml(refusal::kTooMuchAtOnce));
}

// The game leaves some task rooms open for good, so the oldest gives way.
bool Session::makeSpaceForRoom() {
    if (members_.size() < realm_.settings.limits.rooms_per_connection) return true;
    const auto oldest =
        std::ranges::find(members_, RoomType::kTask, [](const auto& entry) { return entry.second->room().type(); });
    if (oldest == members_.end()) return false;
    remove(*oldest->second);
    return true;
}

Rooms& Session::roomsOf(const Member& member) {
    return realm_.rooms(member.room().type());
}

void Session::remove(Member& member) {
    roomsOf(member).remove(member);
}

}  // namespace quorvale::server
