/*
 * Keeps the rooms of each type, carries messages between members and rules, and ends memberships.
 * A session calls add, then announce once the join is answered, then dispatch for each message;
 * remove undoes it all and drops a room left empty. Rules run through runRule, so what they throw
 * becomes an alert.
 */
#include "server/room.h"

#include <algorithm>

#include "common/messages/shell.h"
#include "platform/string_tools.h"
#include "server/guard.h"
#include "server/session.h"

namespace quorvale::server {
namespace {

using platform::wire::EncodedMessage;

// Whatever a rule throws ends here, and the player is told.
void runRule(Member& member, const std::function<void()>& rule) {
    const platform::Result<> result = guarded(rule);
    if (!result) member.send(msg::kAlert, platform::escapeHtml(result.error().text));
}

}  // namespace

Member::Member(Room& room, std::int32_t id, Origin origin)
    : room_(room), id_(id), player_(origin.session.player()), origin_(std::move(origin)) {}

std::optional<std::string> Member::joinText(std::string_view key) const {
    const auto field = origin_.join_data.find(key);
    std::string text;
    if (field == origin_.join_data.end() || !readValue(field->second, text)) return std::nullopt;
    return text;
}

void Member::send(const platform::Message& message) {
    if (!gone_) origin_.session.outbox().frame().add(origin_.channel, EncodedMessage(message));
}

void Member::close() {
    // Set at once, so that dispatch drops what arrives before the posted removal runs. The removal
    // has to wait because it destroys this member, which the calling rule may still be using.
    closing_ = true;
    Rooms& rooms = room_.rooms_;
    rooms.clock_.post(*this, [this, &rooms] { rooms.remove(*this); });
}

bool Member::mayRead(std::size_t records) {
    return origin_.session.mayRead(static_cast<int>(records));
}

RoomType Room::type() const {
    return rooms_.type_;
}

Member* Room::find(const PlayerId& player) const {
    const auto found = std::ranges::find(members_, player, &Member::player_);
    return found == members_.end() ? nullptr : *found;
}

void Room::broadcast(const platform::Message& message, const Member* except) {
    const EncodedMessage encoded(message);
    for (Member* member : members_) {
        if (member != except) member->origin_.session.outbox().frame().add(member->origin_.channel, encoded);
    }
}

Room* Rooms::find(std::string_view lobby_key) const {
    const auto found = std::ranges::find(rooms_, lobby_key, &Room::lobby_key_);
    return found == rooms_.end() ? nullptr : found->get();
}

std::vector<Member*> Rooms::membersOf(const PlayerId& player) const {
    std::vector<Member*> members;
    for (const auto& room : rooms_) {
        if (Member* member = room->find(player)) members.push_back(member);
    }
    return members;
}

std::vector<Room*> Rooms::all() const {
    std::vector<Room*> rooms;
    for (const auto& room : rooms_) rooms.push_back(room.get());
    return rooms;
}

void Rooms::sendTo(const PlayerId& player, const platform::Message& message) {
    for (Member* member : membersOf(player)) member->send(message);
}

void Rooms::broadcast(const platform::Message& message) {
    for (const auto& room : rooms_) room->broadcast(message);
}

Member& Rooms::add(std::string_view lobby_key, Member::Origin origin) {
    // Task rooms all have the same key, so they are never looked up: each join gets a room of its
    // own.
    Room* room = type_ == RoomType::kTask ? nullptr : find(lobby_key);
    if (!room) room = rooms_.emplace_back(std::make_unique<Room>(*this, lobby_key)).get();
    // Ids aren't reused while the room exists: if 1 and 2 are in and 2 leaves, the next is 3. The
    // list keeps each Member at its address, which members_ points to.
    Member& member = room->owned_members_.emplace_back(*room, ++room->last_member_id_, std::move(origin));
    room->members_.push_back(&member);
    return member;
}

void Rooms::announce(Member& member) {
    runRule(member, [&] { joined.emit(member); });
}

void Rooms::dispatch(Member& member, const platform::Message& message) {
    if (!member.closing_) runRule(member, [&] { routes.dispatch(member, message); });
}

void Rooms::remove(Member& member) {
    Room& room = member.room_;
    std::erase(room.members_, &member);
    member.gone_ = true;
    // Queues a Close only if the session still holds the channel. A game that closed it itself
    // gets none, as the session has already taken it out.
    member.origin_.session.forget(member.origin_.channel);
    // Has to come before the member is destroyed, as rules may still read its state. If one
    // throws, gone_ keeps the alert from being sent and the removal goes on.
    runRule(member, [&] { left.emit(member); });
    room.owned_members_.remove_if([gone = &member](const Member& one) { return &one == gone; });
    std::erase_if(rooms_, [](const auto& one) { return one->members_.empty(); });
}

}  // namespace quorvale::server
