/*
 * Puts staff commands on the lobby's routes, behind one check of the sender's record. The chat
 * commands pass text or a number on to the sender's own room, with event links taken out of the
 * text. The commands that alter a player all go through change(), which finds the player, runs the
 * command's work in a transaction and reports back to the moderator.
 */
#include "server/lobby/moderation.h"

#include <cmath>

#include "common/catalogue.h"
#include "common/chat_rules.h"
#include "common/levels.h"
#include "common/messages/lobby.h"
#include "common/refusals.h"
#include "common/roles.h"
#include "server/chat_lines.h"
#include "server/wardrobe.h"

namespace quorvale::server {
namespace {

using platform::concat;

std::string paragraphOf(std::string_view html) {
    return concat("<p>", withoutEventLinks(html), "</p>");
}

}  // namespace

// The message's parameters are deduced from the command's own signature, so a new command needs
// just a method and a line in the constructor. Register it here and not on the routes directly, or
// it would run without the check.
template <typename... Params>
void Moderation::route(std::string_view type, void (Moderation::*command)(Member&, Params...)) {
    realm_.lobby.routes.on(type, *this, [this, command](Member& member, Params... args) {
        if (moderates(member)) (this->*command)(member, args...);
    });
}

Moderation::Moderation(Realm& realm) : realm_(realm) {
    route(msg::kStaffAlert, &Moderation::alert);
    route(msg::kStaffChat, &Moderation::tellModerators);
    route(msg::kStaffAction, &Moderation::tellAll);
    route(msg::kClearChat, &Moderation::clearChat);
    route(msg::kSetVolume, &Moderation::setVolume);
    route(msg::kBanPlayer, &Moderation::ban);
    route(msg::kUnbanPlayer, &Moderation::unban);
    route(msg::kSetSkin, &Moderation::setSkin);
    route(msg::kSetBadge, &Moderation::setBadge);
}

bool Moderation::moderates(const Member& member) const {
    // Looked up for each command, so a role taken away or a ban counts from the next one on. The
    // sender must have a record.
    const PlayerRecord record = *realm_.players.find(member.player());
    return isModerator(record.role) && !record.isBanned();
}

void Moderation::alert(Member& member, const std::string& html) {
    member.room().broadcast(msg::kStaffAlert, withoutEventLinks(html));
}

void Moderation::tellModerators(Member& member, const std::string& html) {
    const std::string line = paragraphOf(html);
    for (Member* reader : member.room().members()) {
        // Each reader is checked as a sender would be, so a banned moderator doesn't see the line
        // either.
        if (moderates(*reader)) reader->send(msg::kStaffChat, line);
    }
}

void Moderation::tellAll(Member& member, const std::string& html) {
    member.room().broadcast(msg::kStaffAction, paragraphOf(html));
}

void Moderation::clearChat(Member& member, const std::string& name_html) {
    member.room().broadcast(msg::kClearChat, withoutEventLinks(name_html));
}

void Moderation::setVolume(Member& member, const std::string& number) {
    // Text that isn't a number counts as 0 and meets the same range check. Out of range, the
    // command ends without a reply.
    const double volume = platform::parseNumber(platform::trim(number)).value_or(0);
    if (volume < chat::kLeastStaffVolume || volume > chat::kMostVolume) return;
    // Sends the parsed number written out anew, not the text as typed.
    member.room().broadcast(msg::kSetVolume, platform::numberText(volume));
}

void Moderation::ban(Member& member, const std::string& target) {
    change(member, target, "is banned.", [&](const PlayerRecord& player) {
        // Thrown before anything is written. Just the moderator's own id and the admin role are
        // exempt.
        if (player.id == member.player() || player.role == Role::kAdmin) throw Refusal{"You can't ban that player."};
        realm_.players.update(player.id, [](PlayerRecord& record) { record.banned = true; });
        // Putting the player out waits for the commit, so a ban that fails to be written expels
        // nobody.
        realm_.store.afterCommit([this, id = player.id] { realm_.expel(id); });
    });
}

void Moderation::unban(Member& member, const std::string& target) {
    change(member, target, "is unbanned.", [&](const PlayerRecord& player) {
        // Clears the flag whether or not it was set, so unbanning a player who isn't banned also
        // reports success.
        realm_.players.update(player.id, [](PlayerRecord& record) { record.banned = false; });
    });
}

void Moderation::setSkin(Member& member, const std::string& target, const ItemCode& skin) {
    change(member, target, "has another skin.", [&](const PlayerRecord& player) {
        // An empty code names no item and skips this lookup. The role checked next is that of the
        // player who gets the skin, not the moderator's.
        if (!skin.empty() && !findItem(skin, Slot::kSkin)) throw Refusal{"There is no such skin."};
        // A game whose player wears such a skin leaves every lobby that it joins.
        if (!mayWear(player.role, skin)) throw Refusal{refusal::kSkinOfAnotherRole};
        realm_.rule<Wardrobe>().put(player.id, Slot::kSkin, skin);
    });
}

void Moderation::setBadge(Member& member, const std::string& target, double level) {
    change(member, target, "has another badge.", [&](const PlayerRecord& player) {
        // The level arrives as a double, so fractions must be turned away: 7.5 differs from its
        // floor, 7. After this check the cast below loses nothing.
        if (level < level::kFirst || level > level::kLast || level != std::floor(level)) {
            throw Refusal{concat("A badge is a number from ", level::kFirst, " to ", level::kLast, '.')};
        }
        realm_.players.update(player.id, [&](PlayerRecord& record) { record.level = static_cast<int>(level); });
    });
}

// The work refuses by throwing, and the text goes to the moderator alone. On success they read the
// player's name, or the id if there is none, followed by the outcome, as in "Ann is banned."
void Moderation::change(Member& member, const std::string& target, std::string_view outcome,
                        const std::function<void(const PlayerRecord&)>& work) {
    const auto player = realm_.players.find(PlayerId(platform::trim(target)));
    if (!player) return member.send(msg::kAlert, refusal::kNoSuchPlayer);
    const auto done = realm_.transact([&] {
        // First, so that a banned player's game hears it before it is put out.
        realm_.store.afterCommit([&] { realm_.refresh(player->id); });
        work(*player);
    });
    if (!done) return member.send(msg::kAlert, done.error().text);
    member.send(msg::kStaffAction, paragraphOf(concat("&gt;&gt;", player->name.value_or(player->id), ' ', outcome)));
}

}  // namespace quorvale::server
