#include "server/lobby/guild_invitations.h"

#include "common/messages/guilds.h"
#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr platform::Duration kLifetime = 5min;

bool mayInvite(const std::optional<GuildRecord>& guild, const PlayerId& player) {
    return guild && (guild->isLeader(player) || guild->isVice(player));
}

}  // namespace

GuildInvitations::GuildInvitations(Realm& realm) : realm_(realm), book_(realm.rule<GuildBook>()) {
    realm.lobby.routes.on(msg::kInviteToGuild, *this, &GuildInvitations::invite);
    realm.lobby.routes.on(msg::kJoinGuild, *this, &GuildInvitations::accept);
    realm.lobby.routes.on(msg::kRejectGuild, *this, &GuildInvitations::reject);
}

// No guild window is open for these requests, so their outcomes go out as alerts.
void GuildInvitations::invite(Member& member, const std::string& answer, const PlayerId& invitee) {
    if (answer != msg::kYes) return member.send(msg::kGuildAnswer, msg::kGuildRefused, "");
    const platform::Duration now = realm_.clock.now();
    std::erase_if(invitations_, [now](const auto& entry) { return entry.second.ends <= now; });
    if (const auto reason = whyNotInvited(member.player(), invitee)) return member.send(msg::kAlert, *reason);

    const PlayerRecord inviter = *realm_.players.find(member.player());
    const std::string id = concat(++last_id_);
    invitations_[id] = {inviter.id, invitee, inviter.guild_id, now + kLifetime};
    realm_.lobby.sendTo(
        invitee, platform::Message::of(msg::kGuildInvitation, id, inviter.guild_id, inviter.name.value_or(inviter.id)));
    member.send(msg::kAlert, "The invitation is on its way.");
}

std::optional<std::string> GuildInvitations::whyNotInvited(const PlayerId& inviter, const PlayerId& invitee) const {
    const std::optional<GuildRecord> guild = book_.guildOf(inviter);
    if (!mayInvite(guild, inviter)) return "Only a guild's leader and vice can invite players.";
    if (guild->members.size() >= GuildRecord::kMostMembers) return "The guild is full.";
    if (book_.guildOf(invitee)) return "That player is in a guild already.";
    if (realm_.lobby.membersOf(invitee).empty()) return "That player is not in a lobby.";
    for (const auto& [id, earlier] : invitations_) {
        if (earlier.inviter == inviter && earlier.invitee == invitee) return "You have just invited that player.";
    }
    return std::nullopt;
}

void GuildInvitations::accept(Member& member, const std::string& id) {
    const Invitation* invitation = findLive(member, id);
    std::optional<GuildRecord> guild = invitation ? book_.find(invitation->guild_id) : std::nullopt;
    if (!invitation || !mayInvite(guild, invitation->inviter)) {
        return member.send(msg::kAlert, "That invitation has expired.");
    }
    const auto done = realm_.transact([&] { book_.addMember(*guild, member.player()); });
    if (!done) return member.send(msg::kAlert, done.error().text);
    // A second invitation must not be a way back in after a kick.
    std::erase_if(invitations_, [&](const auto& entry) {
        return entry.second.invitee == member.player() && entry.second.guild_id == guild->id;
    });
    book_.announce(*guild);
    member.send(msg::kGuildUpdated, guild_update::kPlayer);
    member.send(msg::kAlert, concat("Welcome to ", guild->id, '!'));
}

void GuildInvitations::reject(Member& member, const std::string& id) {
    if (Invitation* invitation = findLive(member, id)) invitation->rejected = true;
    member.send(msg::kGuildAnswer, msg::kGuildRefused, "");
}

GuildInvitations::Invitation* GuildInvitations::findLive(const Member& member, const std::string& id) {
    const auto entry = invitations_.find(id);
    if (entry == invitations_.end()) return nullptr;
    Invitation& invitation = entry->second;
    const bool live = !invitation.rejected && realm_.clock.now() < invitation.ends;
    return live && invitation.invitee == member.player() ? &invitation : nullptr;
}

}  // namespace quorvale::server
