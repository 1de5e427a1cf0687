#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/connection.h"
#include "platform/json_fwd.h"
#include "platform/result.h"

namespace quorvale::platform {

class Backend;

// How a request ends: once, later than the call that made it, and with an error if no answer comes in time.
template <typename T = std::monostate>
using Reply = std::function<void(const Result<T>&)>;

using Fields = std::map<std::string, Value, std::less<>>;

struct JoinRequest {
    std::optional<std::string> room_id;  // Nothing lets the server choose a fresh one.
    std::string room_type;
    bool visible = true;
    Fields room_data;
    Fields join_data;
};

struct RoomInfo {
    std::string id;
    int online_users = 0;
};

struct RangeQuery {
    std::string table;
    std::string index;
    std::optional<std::string> start;  // Nothing begins with the index's first record.
    int limit = 0;
};

// The player's items and green cash, as last refreshed.
struct Vault {
    std::map<std::string, std::int64_t, std::less<>> items;  // Units by item code; never 0.
    std::int64_t coins = 0;

    std::int64_t count(std::string_view code) const;
    bool has(std::string_view code) const { return count(code) > 0; }
};

// A handle on one sign-in; copies share it. Before the sign-in every request fails and the vault is empty.
class Client {
public:
    struct State;

    // A client that is not signed in.
    explicit Client(Backend& backend);
    explicit Client(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool signedIn() const;
    const std::string& connectUserId() const;

    // If the owner has gone when the join succeeds, the room is left again.
    void createJoinRoom(const JoinRequest& request, const Owner& owner, Reply<Connection> reply) const;
    // The visible rooms of a type that have players.
    void listRooms(std::string_view room_type, const Owner& owner, Reply<std::vector<RoomInfo>> reply) const;

    // A record is a JSON object that holds its own key as "key". A missing one is an error of kind kNotFound.
    void load(std::string_view table, std::string_view key, const Owner& owner, Reply<Json> reply) const;
    // An array of records in the order of the index.
    void loadRange(const RangeQuery& query, const Owner& owner, Reply<Json> reply) const;
    // Asks for the backend's own object of the player, whose content the game has no use for.
    void loadPlayerObject() const;

    const Vault& vault() const;
    void refreshVault(const Owner& owner, Reply<> reply) const;

private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvale::platform
