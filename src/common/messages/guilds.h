#pragma once

#include "common/messages/shell.h"

// Guilds, in a lobby. A guild's id is its name; a member's id is their user id.
namespace quorvale::msg {

// From the guild window. Each is answered with kGuildUpdated or kGuildAnswer.
inline constexpr Word kMakeGuild = "makeGuild";            // (guild id, description, acronym)
inline constexpr Word kPromoteMember = "promoteGuildMem";  // (member id)
inline constexpr Word kDemoteMember = "demoteGuildMem";    // (member id)
inline constexpr Word kKickMember = "kickGuild";           // (member id)
inline constexpr Word kVerifyMember = "verify";
inline constexpr Word kDeleteGuild = "deleteGuild";  // (yes or no)
inline constexpr Word kLeaveGuild = "leaveGuild";    // (yes or no)

// (a guild_update); also from the game to the marketplace, without an argument.
inline constexpr Word kGuildUpdated = "updGuild";
// (kGuildDone, a guild_update, html) or (kGuildRefused, html or "")
inline constexpr Word kGuildAnswer = "altGuild";
inline constexpr Word kGuildDone = "upd";
inline constexpr Word kGuildRefused = "error";

// The guild card.
inline constexpr Word kGetGuild = "GetGuild";  // (guild id)
// (guild id, description, acronym, leader's name, leader's id, members int, vice's name, likes int, liked bool)
inline constexpr Word kGotGuild = "GotGuild";
inline constexpr Word kLikeGuild = "Like";    // (guild id)
inline constexpr Word kGuildLikes = "Likes";  // (likes int)
// The text of the kAlert that comes instead of either reply.
inline constexpr Word kNoSuchGuild = "There is no such guild.";

// Invitations.
inline constexpr Word kInviteToGuild = "inviteGuild";  // (yes or no, player id)
inline constexpr Word kGuildInvitation = "Invite";     // (invitation id, guild id, inviter's name)
inline constexpr Word kJoinGuild = "joinGuild";        // (invitation id)
inline constexpr Word kRejectGuild = "rejectGuild";    // (invitation id)

}  // namespace quorvale::msg

// What the guild window is to read again.
namespace quorvale::guild_update {

inline constexpr msg::Word kPlayer = "TmFO";
inline constexpr msg::Word kGuild = "guildDB";
inline constexpr msg::Word kLeft = "leaveGuild";
inline constexpr msg::Word kAcronym = "updGuildAcronym";

}  // namespace quorvale::guild_update
