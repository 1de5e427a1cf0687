#include "server/lobby/guilds.h"

#include <algorithm>
#include <cctype>

#include "common/messages/guilds.h"
#include "platform/string_tools.h"
#include "server/look_alikes.h"
#include "server/single_spaced.h"
#include "server/trade_log.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr std::size_t kLongestDescription = 120;
// Every record has this field, so the index can't list a guild of that name, whatever its case.
constexpr std::string_view kReservedName = "key";

// What passes needs no escaping, in HTML or in a chat link.
std::string checkedWords(std::string_view typed, std::string_view what, std::size_t shortest, std::size_t longest) {
    std::string text = singleSpaced(typed);
    const auto fits = [](unsigned char c) { return c == ' ' || (c < 0x80 && std::isalnum(c)); };
    if (text.size() < shortest || text.size() > longest || !std::ranges::all_of(text, fits)) {
        throw Refusal{concat("A guild's ", what, " needs ", shortest, " to ", longest, " letters or digits.")};
    }
    return text;
}

void requireLeader(const GuildRecord& guild, const Member& member) {
    if (!guild.isLeader(member.player())) throw Refusal{"Only the leader can do that."};
}

void requireMember(const GuildRecord& guild, std::string_view member_id) {
    if (!guild.findMember(member_id)) throw Refusal{"That player is not in your guild."};
}

void refuse(Member& member, std::string_view reason) {
    member.send(msg::kGuildAnswer, msg::kGuildRefused, reason);
}

}  // namespace

Guilds::Guilds(Realm& realm) : realm_(realm), book_(realm.rule<GuildBook>()) {
    auto& routes = realm.lobby.routes;
    routes.on(msg::kMakeGuild, *this, &Guilds::found);
    routes.on(msg::kPromoteMember, *this, &Guilds::promote);
    routes.on(msg::kDemoteMember, *this, &Guilds::demote);
    routes.on(msg::kKickMember, *this, &Guilds::kick);
    routes.on(msg::kLeaveGuild, *this, &Guilds::leave);
    routes.on(msg::kDeleteGuild, *this, &Guilds::disband);
    routes.on(msg::kVerifyMember, *this, &Guilds::verify);
    routes.on(msg::kGetGuild, *this, &Guilds::describe);
    routes.on(msg::kLikeGuild, *this, &Guilds::like);
}

void Guilds::found(Member& member, const std::string& name, const std::string& description,
                   const std::string& acronym) {
    const auto done = realm_.transact([&] {
        GuildRecord guild{.id = checkedWords(name, "name", 3, 20),
                          .description = platform::escapeHtml(platform::trim(description)),
                          .acronym = checkedWords(acronym, "acronym", 2, 4),
                          .leader = userIdOf(member.player())};
        // It stands before the members' names in the chat.
        if (const auto why = whyOwnWord(guild.acronym, "acronym")) throw Refusal{*why};
        if (platform::characterCount(description) > kLongestDescription) {
            throw Refusal{concat("A guild's description may have ", kLongestDescription, " characters.")};
        }
        if (platform::lowerCase(guild.id) == kReservedName || book_.find(guild.id)) {
            throw Refusal{"That guild name is taken."};
        }
        book_.addMember(guild, member.player());
    });
    if (!done) return refuse(member, done.error().text);
    member.send(msg::kGuildAnswer, msg::kGuildDone, guild_update::kPlayer,
                "Your guild is founded! Invite players from their cards.");
}

void Guilds::promote(Member& member, const std::string& member_id) {
    change(member, [&](GuildRecord& guild) {
        requireLeader(guild, member);
        requireMember(guild, member_id);
        if (member_id == guild.leader) throw Refusal{"You lead the guild already."};
        if (!guild.vice.empty()) throw Refusal{"The guild has a vice already."};
        guild.vice = member_id;
        book_.save(guild);
    });
}

void Guilds::demote(Member& member, const std::string& member_id) {
    change(member, [&](GuildRecord& guild) {
        requireLeader(guild, member);
        requireMember(guild, member_id);
        if (member_id != guild.vice) throw Refusal{"That member is not the vice."};
        guild.vice.clear();
        book_.save(guild);
    });
}

void Guilds::kick(Member& member, const std::string& member_id) {
    change(member, [&](GuildRecord& guild) {
        if (!guild.isLeader(member.player()) && !guild.isVice(member.player())) {
            throw Refusal{"Only the leader and the vice can do that."};
        }
        requireMember(guild, member_id);
        if (member_id == userIdOf(member.player())) throw Refusal{"You can't kick yourself."};
        if (member_id == guild.leader) throw Refusal{"The leader can't be kicked."};
        book_.removeMember(guild, playerIdOf(member_id));
    });
}

void Guilds::leave(Member& member, const std::string& answer) {
    if (answer != msg::kYes) return refuse(member, "");
    change(member, [&](GuildRecord& guild) {
        if (guild.isLeader(member.player())) throw Refusal{"The leader can't leave the guild, only delete it."};
        book_.removeMember(guild, member.player());
    });
}

void Guilds::disband(Member& member, const std::string& answer) {
    if (answer != msg::kYes) return refuse(member, "");
    change(member, [&](GuildRecord& guild) {
        requireLeader(guild, member);
        book_.disband(guild);
    });
}

void Guilds::verify(Member& member) {
    const auto done = realm_.transact([&] {
        if (!book_.guildOf(member.player())) throw Refusal{"You are in no guild."};
        if (latestTradesOf(realm_.store, member.player(), 1).empty()) {
            throw Refusal{"Finish a trade with another player first."};
        }
        realm_.players.update(member.player(), [](PlayerRecord& record) { record.verified = true; });
    });
    if (!done) return refuse(member, done.error().text);
    member.send(msg::kGuildAnswer, msg::kGuildDone, guild_update::kPlayer, "You are verified!");
}

void Guilds::describe(Member& member, const std::string& guild_id) {
    const std::optional<GuildRecord> guild = book_.find(guild_id);
    if (!guild) return member.send(msg::kAlert, msg::kNoSuchGuild);
    const auto name_of = [this](const std::string& user_id) { return realm_.players.nameOf(playerIdOf(user_id)); };
    member.send(msg::kGotGuild, guild->id, guild->description, guild->acronym, name_of(guild->leader), guild->leader,
                static_cast<std::int32_t>(guild->members.size()), name_of(guild->vice), book_.likes(*guild),
                book_.isLikedBy(*guild, member.player()));
}

void Guilds::like(Member& member, const std::string& guild_id) {
    const std::optional<GuildRecord> guild = book_.find(guild_id);
    if (!guild) return member.send(msg::kAlert, msg::kNoSuchGuild);
    const auto done = realm_.transact([&] { book_.like(*guild, member.player()); });
    if (!done) return member.send(msg::kAlert, done.error().text);
    member.send(msg::kGuildLikes, book_.likes(*guild));
}

void Guilds::change(Member& member, const std::function<void(GuildRecord&)>& work) {
    std::optional<GuildRecord> guild = book_.guildOf(member.player());
    if (!guild) return refuse(member, "You are in no guild.");
    const auto done = realm_.transact([&] { work(*guild); });
    if (!done) return refuse(member, done.error().text);
    book_.announce(*guild);
}

}  // namespace quorvale::server
