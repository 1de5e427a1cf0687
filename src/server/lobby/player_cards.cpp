/*
 * Serves the card one player sees of another: figures, items, and the means to report them.
 * Nothing is cached; trust, reports and presence are worked out from the store and the rooms for
 * each request. A report is a stored key made of both players' ids, and the card shows how many
 * such keys there are.
 */
#include "server/lobby/player_cards.h"

#include <set>

#include "common/messages/items.h"
#include "common/messages/standing.h"
#include "common/refusals.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/trade_log.h"

namespace quorvale::server {
namespace {

using platform::concat;

// By the reported player and the reporter.
constexpr std::string_view kReportsTable = "scam_reports";
// Bounds the work for one card, and so the trust too: it can't exceed 100.
constexpr std::size_t kTradesForTrust = 100;

}  // namespace

PlayerCards::PlayerCards(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kGetPlayerStats, *this, &PlayerCards::describe);
    realm.lobby.routes.on(msg::kGetPlayerItems, *this, &PlayerCards::listItems);
    realm.lobby.routes.on(msg::kReportPlayer, *this, &PlayerCards::report);
}

void PlayerCards::describe(Member& member, const PlayerId& id) {
    const std::optional<PlayerRecord> player = realm_.players.find(id);
    if (!player) return member.send(msg::kAlert, refusal::kNoSuchPlayer);
    // Its trust reads that many of the player's trades.
    if (!member.mayRead(tradeCountOf(realm_.store, id, kTradesForTrust))) {
        return member.send(msg::kAlert, refusal::kTooMuchAtOnce);
    }
    // The message carries 32 bits, so 3000000000 coins show as 2147483647 and don't wrap round.
    const auto coins = static_cast<std::int32_t>(std::min<std::int64_t>(player->coins, INT32_MAX));
    // The colon ends the id, so reports on player 123 don't count for player 12.
    const auto reports = static_cast<std::int32_t>(realm_.store.keys(kReportsTable, id + ':').size());
    // A portrait is all that our social network shows of anyone.
    const std::string profile = concat(realm_.settings.public_url, '/', id, "/picture");
    member.send(msg::kGotPlayerStats, id, player->name.value_or(id), player->level, player->skin, coins, trustOf(id),
                reports, statusOf(*player), player->verified, player->in_guild, profile);
}

void PlayerCards::listItems(Member& member, const PlayerId& id) {
    const std::optional<PlayerRecord> player = realm_.players.find(id);
    if (!player) return member.send(msg::kAlert, refusal::kNoSuchPlayer);
    const auto items = realm_.ledger.items(Account::of(id));
    member.send(msg::kGotPlayerItems, formatPlayerItemsText(entriesOf({items.begin(), items.end()})), id,
                player->name.value_or(id));
}

void PlayerCards::report(Member& member, const std::string& answer, const PlayerId& id) {
    if (answer != msg::kYes) return;
    const auto done = realm_.transact([&] {
        // The reported player comes first so that a card can count by prefix. One key per pair
        // means that the count is of different reporters, not of times reported.
        const std::string key = concat(id, ':', member.player());
        if (!realm_.players.find(id)) throw Refusal{refusal::kNoSuchPlayer};
        if (id == member.player()) throw Refusal{"You can't report yourself."};
        if (realm_.store.has(kReportsTable, key)) throw Refusal{"You have reported that player already."};
        realm_.store.put(kReportsTable, key, {{"time", realm_.clock.unixTime()}});
    });
    member.send(msg::kAlert, done ? "Thank you. Your report now shows on their card." : done.error().text);
}

// Counts different partners among the latest trades, not the trades themselves: ten trades, seven
// with one friend and three with three others, give 4.
std::int32_t PlayerCards::trustOf(const PlayerId& player) const {
    std::set<PlayerId> partners;
    for (const LoggedTrade& trade : latestTradesOf(realm_.store, player, kTradesForTrust)) {
        partners.insert(trade.players.buyer == player ? trade.players.seller : trade.players.buyer);
    }
    return static_cast<std::int32_t>(partners.size());
}

std::string PlayerCards::statusOf(const PlayerRecord& player) const {
    // A ban comes before all else, so a banned player's card shows neither presence nor guild.
    if (player.isBanned()) return "<font color='#FF6B5E'>Banned</font>";
    // Being in a lobby or in the city counts as online.
    const bool online = !realm_.lobby.membersOf(player.id).empty() || !realm_.city.membersOf(player.id).empty();
    const std::string presence = online ? "<font color='#35C98A'>Online</font>" : "Offline";
    return player.in_guild ? concat(presence, ", of the guild ", player.guild_id) : presence;
}

}  // namespace quorvale::server
