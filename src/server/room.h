#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "common/lobbies.h"
#include "common/router.h"
#include "platform/signal.h"

namespace quorvale::server {

class Room;

// One player in one room, from the join to the leave. A player is a member of a room at most once.
class Member : public platform::Owner {
public:
    // From the token; never what a message or the join data claims.
    const PlayerId& player() const;
    // Above 0, and unique among the room's members.
    std::int32_t id() const;
    Room& room() const;
    // A text field of the join data: a claim.
    std::optional<std::string> joinText(std::string_view key) const;

    void send(const platform::Message& message);
    template <typename... Args>
    void send(std::string_view type, const Args&... args) {
        send(platform::Message::of(type, args...));
    }

    // Puts the player out, once the current handler has returned and after what was sent before.
    void close();

    // A rule's own state for this member: made on first use, gone with the member.
    template <typename State>
    State& state();
};

// Exists while it has members.
class Room : public platform::Owner {
public:
    RoomType type() const;
    // The key of the lobby that it belongs to; kNoLobby for a task room and for the city outside any lobby.
    const std::string& lobbyKey() const;

    // In the order of their joins.
    const std::vector<Member*>& members() const;
    Member* find(const PlayerId& player) const;
    Member* findById(std::int32_t id) const;

    // Encoded once, however many receive it.
    void broadcast(const platform::Message& message, const Member* except = nullptr);
    template <typename... Args>
    void broadcast(std::string_view type, const Args&... args) {
        broadcast(platform::Message::of(type, args...));
    }

    // A rule's own state for this room: made on first use, gone with the room.
    template <typename State>
    State& state();
};

// All rooms of one type, and the rules that features hang on them.
class Rooms {
public:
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
};

}  // namespace quorvale::server
