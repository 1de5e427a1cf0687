#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "common/lobbies.h"
#include "common/router.h"
#include "platform/backend/client.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "server/states.h"

namespace quorvale::server {

class Room;
class Rooms;
class Session;

// One player in one room, from the join to the leave. A player is a member of a room at most once.
class Member : public platform::Owner {
public:
    // Where a join came from, and what it said.
    struct Origin {
        Session& session;
        std::uint32_t channel = 0;
        platform::Fields join_data;
    };

    Member(Room& room, std::int32_t id, Origin origin);

    // From the token; never what a message or the join data claims.
    const PlayerId& player() const { return player_; }
    // Above 0, and unique among the room's members.
    std::int32_t id() const { return id_; }
    Room& room() const { return room_; }
    // A text field of the join data: a claim.
    std::optional<std::string> joinText(std::string_view key) const;

    void send(const platform::Message& message);
    template <typename... Args>
    void send(std::string_view type, const Args&... args) {
        send(platform::Message::of(type, args...));
    }

    // Puts the player out, once the current handler has returned and after what was sent before.
    void close();
    // Takes that many records from what the player, and its address, may read over all their connections, as a range
    // does; false, taking none, if so many are not left. Call it before reading them.
    [[nodiscard]] bool mayRead(std::size_t records);

    // A rule's own state for this member: made on first use, gone with the member.
    template <typename State>
    State& state() {
        return states_.get<State>();
    }

private:
    friend class Room;
    friend class Rooms;

    Room& room_;
    std::int32_t id_;
    PlayerId player_;
    Origin origin_;
    bool closing_ = false;
    bool gone_ = false;
    States states_;
};

// Exists while it has members.
class Room : public platform::Owner {
public:
    Room(Rooms& rooms, std::string_view lobby_key) : rooms_(rooms), lobby_key_(lobby_key) {}

    RoomType type() const;
    // The key of the lobby that it belongs to; kNoLobby for a task room and for the city outside any lobby.
    const std::string& lobbyKey() const { return lobby_key_; }

    // In the order of their joins.
    const std::vector<Member*>& members() const { return members_; }
    Member* find(const PlayerId& player) const;

    // Encoded once, however many receive it.
    void broadcast(const platform::Message& message, const Member* except = nullptr);
    template <typename... Args>
    void broadcast(std::string_view type, const Args&... args) {
        broadcast(platform::Message::of(type, args...));
    }

    // A rule's own state for this room: made on first use, gone with the room.
    template <typename State>
    State& state() {
        return states_.get<State>();
    }

private:
    friend class Member;
    friend class Rooms;

    Rooms& rooms_;
    std::string lobby_key_;
    std::int32_t last_member_id_ = 0;
    States states_;
    std::list<Member> owned_members_;
    std::vector<Member*> members_;
};

// All rooms of one type, and the rules that features hang on them.
class Rooms {
public:
    Rooms(platform::Clock& clock, RoomType type) : clock_(clock), type_(type) {}

    Room* find(std::string_view lobby_key) const;
    // The player's memberships in rooms of this type.
    std::vector<Member*> membersOf(const PlayerId& player) const;
    std::vector<Room*> all() const;

    void sendTo(const PlayerId& player, const platform::Message& message);
    void broadcast(const platform::Message& message);

    Router<Member&> routes;
    // The member is in the room, and the game has been told so.
    platform::Signal<Member&> joined;
    // The member is no longer among the room's members and receives nothing, but its state can still be read.
    platform::Signal<Member&> left;

private:
    friend class Member;
    friend class Room;
    friend class Session;

    Member& add(std::string_view lobby_key, Member::Origin origin);
    void announce(Member& member);
    void dispatch(Member& member, const platform::Message& message);
    // At once, so never from inside a rule.
    void remove(Member& member);

    platform::Clock& clock_;
    RoomType type_;
    std::vector<std::unique_ptr<Room>> rooms_;
};

}  // namespace quorvale::server
