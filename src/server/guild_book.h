#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/guild_record.h"
#include "server/name_looks.h"
#include "server/realm.h"

namespace quorvale::server {

// The guilds as they are kept and published. It keeps the members' own records in step; who may do what is for the
// rules to say. Whatever changes something is only for inside Realm::transact.
class GuildBook {
public:
    explicit GuildBook(Realm& realm);

    // Whatever the case of the id.
    std::optional<GuildRecord> find(std::string_view id) const;
    std::optional<GuildRecord> guildOf(const PlayerId& player) const;
    std::vector<GuildRecord> all() const;
    // The acronym of the player's guild as a chat link to its card, and a blank; "" without a guild.
    std::string chatTagOf(const PlayerId& player) const;

    // Throws Refusal for a new guild whose name misleads or looks like another guild's.
    void save(const GuildRecord& guild);
    // Throws Refusal if the guild is full or the player is in one.
    void addMember(GuildRecord& guild, const PlayerId& player);
    void removeMember(GuildRecord& guild, const PlayerId& player);
    void disband(GuildRecord& guild);

    std::int32_t likes(const GuildRecord& guild) const;
    // The most liked guilds, and of equals the first by their ids' lower case.
    std::vector<std::pair<GuildRecord, std::int32_t>> mostLiked(std::int64_t most) const;
    bool isLikedBy(const GuildRecord& guild, const PlayerId& player) const;
    void like(const GuildRecord& guild, const PlayerId& player);

    // Has the open guild windows of its members read it again.
    void announce(const GuildRecord& guild) const;

private:
    Realm& realm_;
    NameLooks looks_;
    std::set<std::string> ids_;  // So that loading the index, which anyone may do at any rate, reads no record.
};

}  // namespace quorvale::server
