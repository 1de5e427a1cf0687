#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ids.h"

namespace quorvale::server {

class Players;
class Store;

struct Login {
    PlayerId id;
    std::string token;
};

// Who a token stands for. Only a token's hash is kept, and in no record.
class Accounts {
public:
    Accounts(Store& store, Players& players) : store_(store), players_(players) {}

    // Only inside Realm::transact. Makes a player who owns nothing. Throws Refusal for a name that is unfit or taken.
    Login create(std::string_view name);

    std::optional<PlayerId> playerOf(std::string_view token) const;
    // The name given at the login, which renaming in the game doesn't change.
    std::optional<std::string> socialName(const PlayerId& player) const;
    // What the web server tells the holder of the player's token, and the sign-in check expects back.
    std::string verificationOf(const PlayerId& player) const;

private:
    Store& store_;
    Players& players_;
};

}  // namespace quorvale::server
