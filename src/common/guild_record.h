#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "platform/json_fwd.h"

namespace quorvale {

// In the guilds' table: for each guild's id, the key of its record.
inline constexpr std::string_view kGuildIndexKey = "allGuilds";

// People are named by their user ids here; the texts are HTML.
struct GuildRecord {
    static constexpr std::size_t kMostMembers = 16;

    struct Member {
        std::string id;
        std::string name;
    };

    std::string id;
    std::string description;
    std::string acronym;
    std::string leader;
    std::string vice;  // "" while there is none.
    std::vector<Member> members;

    bool isLeader(const PlayerId& player) const { return playerIdOf(leader) == player; }
    bool isVice(const PlayerId& player) const { return playerIdOf(vice) == player; }
    // Null for one who is no member.
    const Member* findMember(std::string_view user_id) const;

    static GuildRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

}  // namespace quorvale
