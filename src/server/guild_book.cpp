/*
 * Keeps the guilds in the store, under the lower case of their ids, and publishes them with an
 * index of those ids. Membership is written twice, in the guild's record and in the player's, and
 * adding, removing and disbanding change both. Likes are kept as one entry for each guild and
 * player, with a running count in guild_popularity. The ids in memory follow a change only after
 * its commit, so a transaction that fails leaves the index right.
 */
#include "server/guild_book.h"

#include <algorithm>
#include <stdexcept>

#include "common/messages/guilds.h"
#include "common/tables.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/database.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

// By guild and player.
constexpr std::string_view kLikesTable = "guild_likes";
constexpr std::string_view kTagColor = "#7FE3B4";

// "Foxes" and "FOXES" share the key "foxes", so they can't be two guilds.
std::string keyOf(std::string_view guild_id) {
    return platform::lowerCase(guild_id);
}

std::string likesPrefix(const GuildRecord& guild) {
    // The colon ends the key, so that the likes of "fox" don't take in those of "foxes".
    return keyOf(guild.id) + ':';
}

}  // namespace

GuildBook::GuildBook(Realm& realm)
    : realm_(realm), looks_(realm.store.database(), "guild", "That name looks too much like another guild's.") {
    // Must come before the looks are made anew, which goes through ids_.
    for (const GuildRecord& guild : all()) ids_.insert(guild.id);
    if (!looks_.areCurrent()) {
        const auto made = realm.transact([&] {
            looks_.startAnew();
            for (const std::string& id : ids_) looks_.keep(keyOf(id), {id});
        });
        if (!made) throw std::runtime_error(made.error().text);
    }
    realm.tables.publish(table::kGuilds, kGuildIndexKey, [this](const PlayerId&, const std::string&) {
        Json index = Json::object();
        // An entry reads "Foxes": "foxes", from the id as it is written to the key of its record.
        for (const std::string& id : ids_) index[id] = keyOf(id);
        return std::make_optional(index);
    });
    realm.tables.publish(table::kGuilds, [this](const PlayerId&, const std::string& key) -> std::optional<Json> {
        std::optional<GuildRecord> guild = find(key);
        if (!guild) return std::nullopt;
        // Names are not kept with the guild, since they change.
        for (GuildRecord::Member& member : guild->members) {
            member.name = realm_.players.nameOf(playerIdOf(member.id));
        }
        return std::make_optional(guild->toJson());
    });
}

std::optional<GuildRecord> GuildBook::find(std::string_view id) const {
    const std::optional<Json> record = realm_.store.get(table::kGuilds, keyOf(id));
    if (!record) return std::nullopt;
    return GuildRecord::parse(*record);
}

std::optional<GuildRecord> GuildBook::guildOf(const PlayerId& player) const {
    const std::optional<PlayerRecord> record = realm_.players.find(player);
    return record ? find(record->guild_id) : std::nullopt;
}

std::vector<GuildRecord> GuildBook::all() const {
    std::vector<GuildRecord> guilds;
    // The keys come from this very table and are in lower case already, so find looks up the same
    // key again and has a record to return.
    for (const std::string& key : realm_.store.keys(table::kGuilds)) guilds.push_back(*find(key));
    return guilds;
}

std::string GuildBook::chatTagOf(const PlayerId& player) const {
    const std::optional<GuildRecord> guild = guildOf(player);
    if (!guild) return "";
    return concat("<a href='event:Guild#", guild->id, "'><font color='", kTagColor, "'>[", guild->acronym,
                  "]</font></a> ");
}

void GuildBook::save(const GuildRecord& guild) {
    // The name of a guild doesn't change once it is founded.
    if (!realm_.store.has(table::kGuilds, keyOf(guild.id))) {
        looks_.claim(keyOf(guild.id), {guild.id});
        // Without this row the guild would never gather likes, since like only updates it, and
        // mostLiked would leave the guild out.
        realm_.store.database().write("INSERT INTO guild_popularity VALUES (?, 0)", {keyOf(guild.id)});
    }
    realm_.store.put(table::kGuilds, keyOf(guild.id), guild.toJson());
    // Runs after every save; adding an id that is there already changes nothing.
    realm_.store.afterCommit([this, id = guild.id] { ids_.insert(id); });
}

void GuildBook::addMember(GuildRecord& guild, const PlayerId& player) {
    // Both refusals come before the first change, so the caller's record is untouched when one is
    // thrown.
    if (guildOf(player)) throw Refusal{"You are in a guild already."};
    if (guild.members.size() >= GuildRecord::kMostMembers) throw Refusal{"The guild is full."};
    // The name is left empty, because it is looked up each time the guild is published.
    guild.members.push_back({userIdOf(player), ""});
    save(guild);
    realm_.players.update(player, [&](PlayerRecord& record) {
        record.in_guild = true;
        record.guild_id = guild.id;
    });
}

void GuildBook::removeMember(GuildRecord& guild, const PlayerId& player) {
    std::erase_if(guild.members, [&](const GuildRecord::Member& member) { return member.id == userIdOf(player); });
    // A vice who leaves must not stay named in the record.
    if (guild.isVice(player)) guild.vice.clear();
    save(guild);
    realm_.players.update(player, [](PlayerRecord& record) {
        record.in_guild = false;
        record.guild_id.clear();
    });
    // Sent after the commit, so that a game which then reads its data again finds the player out
    // of the guild.
    realm_.store.afterCommit([this, player] {
        realm_.lobby.sendTo(player, platform::Message::of(msg::kGuildUpdated, guild_update::kLeft));
    });
}

// The record goes last, because each removeMember saves the guild. Were it erased first, that save
// would take the guild for a new one, claim its name and add its popularity row again.
void GuildBook::disband(GuildRecord& guild) {
    while (!guild.members.empty()) removeMember(guild, playerIdOf(guild.members.back().id));
    // Likes left behind would pass to a later guild with the same id, and those players' new likes
    // would not be counted.
    for (const std::string& key : realm_.store.keys(kLikesTable, likesPrefix(guild))) {
        realm_.store.erase(kLikesTable, key);
    }
    realm_.store.erase(table::kGuilds, keyOf(guild.id));
    realm_.store.database().write("DELETE FROM guild_popularity WHERE guild = ?", {keyOf(guild.id)});
    looks_.forget(keyOf(guild.id));
    // Copies the id, as the caller's record may be gone when this runs.
    realm_.store.afterCommit([this, id = guild.id] { ids_.erase(id); });
}

std::int32_t GuildBook::likes(const GuildRecord& guild) const {
    return static_cast<std::int32_t>(
        realm_.store.database().integer("SELECT likes FROM guild_popularity WHERE guild = ?", {keyOf(guild.id)}));
}

std::vector<std::pair<GuildRecord, std::int32_t>> GuildBook::mostLiked(std::int64_t most) const {
    std::vector<std::pair<GuildRecord, std::int32_t>> guilds;
    for (const Database::Row& row : realm_.store.database().rows(
             "SELECT guild, likes FROM guild_popularity ORDER BY likes DESC, guild LIMIT ?", {most})) {
        if (std::optional<GuildRecord> guild = find(row[0])) guilds.emplace_back(std::move(*guild), std::stoi(row[1]));
    }
    return guilds;
}

bool GuildBook::isLikedBy(const GuildRecord& guild, const PlayerId& player) const {
    return realm_.store.has(kLikesTable, likesPrefix(guild) + player);
}

void GuildBook::like(const GuildRecord& guild, const PlayerId& player) {
    // A second like from the same player ends here, which keeps the count equal to the number of
    // entries. The entry and the count have to change in the same transaction for that.
    if (isLikedBy(guild, player)) return;
    realm_.store.put(kLikesTable, likesPrefix(guild) + player, Json::object());
    realm_.store.database().write("UPDATE guild_popularity SET likes = likes + 1 WHERE guild = ?", {keyOf(guild.id)});
}

void GuildBook::announce(const GuildRecord& guild) const {
    const auto update = platform::Message::of(msg::kGuildUpdated, guild_update::kGuild);
    // Goes by the members in the record it is given, so one who was just removed gets nothing
    // here; removeMember tells that player.
    for (const GuildRecord::Member& member : guild.members) realm_.lobby.sendTo(playerIdOf(member.id), update);
}

}  // namespace quorvale::server
