#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ids.h"
#include "common/roles.h"
#include "platform/json_fwd.h"

// The records that the shell reads, as plain structs. Their keys on the wire are spelled only in records.cpp.
// Parsing never fails: a field that is absent or of the wrong type keeps its default.
namespace quorvale {

// What stands in the name of a player who has none yet.
inline constexpr std::string_view kUnregisteredName = "Not Registred";
// What stands where a list of players, such as a unique's owners or an auction's bidders, has nobody.
inline constexpr std::string_view kNobodyName = "Nobody yet";
// What stands for a city trader who has left the city.
inline constexpr std::string_view kUnknownTraderName = "Trader";

struct PlayerRecord {
    PlayerId id;
    std::optional<std::string> name;        // HTML; letters may carry colours.
    std::optional<std::string> first_name;  // The plain name that the chat uses.
    Role role = Role::kNormal;
    bool banned = false;
    ItemCode skin;
    std::optional<ItemCode> emoji;
    bool tutorial_done = false;
    bool whitelisted = false;

    std::int64_t coins = 0;
    std::int64_t green_cash = 0;
    std::int64_t premium_cash = 0;
    std::int64_t casino_tokens = 0;

    std::optional<std::int64_t> used_tries;
    std::vector<std::string> achievements;
    std::int32_t level = 1;
    std::set<std::string> ranks;
    std::int32_t duels_played = 0;
    std::int32_t duels_won = 0;

    bool in_guild = false;
    std::string guild_id;
    bool verified = false;

    ItemCode weekly_item;
    std::string weekly_item_reset;
    std::vector<std::string> invited_log;

    bool isBanned() const { return banned; }

    static PlayerRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

struct PlayersAllRecord {
    bool unlimited_tries = true;

    static PlayersAllRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

struct ConfigRecord {
    struct Reward {
        ItemCode item;
        std::int64_t amount = 0;
    };

    std::map<std::string, std::int32_t, std::less<>> online_users;  // By lobby key: added to the listed count.
    std::map<ItemCode, std::string, std::less<>> items_value;
    std::vector<Reward> leaderboard_rewards;
    std::string music_link;

    static ConfigRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

struct EventRecord {
    struct Winner {
        std::optional<PlayerId> id;          // Nothing while the place is free.
        std::optional<std::string> link;     // HTML.
        std::optional<double> entered_code;  // Only the server's copy has it.
    };

    // The answer's hash; nothing before the first event. Only the server's copy has it.
    std::optional<double> last_code;
    std::optional<std::string> maker_name;
    PlayerId maker_id;
    std::optional<ItemCode> item;
    std::optional<ItemCode> second_item;
    std::optional<std::string> count;
    std::optional<std::string> description;
    bool special = false;
    std::array<Winner, 3> winners;
    std::optional<std::int64_t> limited_offer_left;

    static EventRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

}  // namespace quorvale
