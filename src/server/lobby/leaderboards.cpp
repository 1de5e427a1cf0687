#include "server/lobby/leaderboards.h"

#include "common/item_lists.h"
#include "common/messages/standing.h"
#include "platform/string_tools.h"
#include "server/best_players.h"
#include "server/calendar.h"
#include "server/guild_book.h"
#include "server/lobby/play_time.h"
#include "server/minigame/highscores.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr platform::Duration kKeptFor = 10s;

std::string durationText(std::int64_t seconds) {
    return seconds < kMinute ? concat(seconds, " s") : hoursAndMinutesText(seconds);
}

std::int64_t unitsIn(const Ledger& ledger, const Account& account) {
    std::int64_t units = 0;
    for (const auto& [code, count] : ledger.items(account)) units += std::min(count, kLargestListedCount);
    return units;
}

}  // namespace

Leaderboards::Leaderboards(Realm& realm) : realm_(realm) {
    for (const std::string_view name :
         {board::kCoins, board::kGreenCash, board::kItems, board::kTime, board::kPopularity, board::kScore}) {
        answers_.emplace(name, Answer());
    }
    realm.lobby.routes.on(msg::kLeaderboard, *this, [this](Member& member, const std::string& name) {
        member.send(msg::kLeaderboard, answer(name));
    });
}

std::string Leaderboards::answer(const std::string& board) {
    const auto found = answers_.find(board);
    if (found == answers_.end()) return formatLeaderboard({});
    Answer& kept = found->second;
    if (realm_.clock.now() >= kept.good_until) {
        if (board == board::kTime) realm_.rule<PlayTime>().catchUp();
        kept = {formatLeaderboard(board == board::kPopularity ? rankGuilds() : rankPlayers(board)),
                realm_.clock.now() + kKeptFor};
    }
    return kept.json;
}

std::vector<LeaderboardEntry> Leaderboards::rankPlayers(std::string_view board) const {
    const auto score_of = [&](const PlayerId& player) { return scoreOf(board, player); };
    std::vector<LeaderboardEntry> entries;
    for (const auto& [player, score] : bestPlayers(realm_, kLeaderboardPlaces, score_of)) {
        entries.push_back(
            {plainName(player.name.value_or(player.id)), board == board::kTime ? durationText(score) : concat(score)});
    }
    return entries;
}

std::vector<LeaderboardEntry> Leaderboards::rankGuilds() const {
    const GuildBook& book = realm_.rule<GuildBook>();
    std::multimap<std::int32_t, std::string, std::greater<>> by_likes;
    for (const GuildRecord& guild : book.all()) by_likes.emplace(book.likes(guild), guild.id);

    std::vector<LeaderboardEntry> entries;
    for (const auto& [likes, id] : by_likes) {
        if (entries.size() == kLeaderboardPlaces) break;
        entries.push_back({id, concat(likes)});
    }
    return entries;
}

std::int64_t Leaderboards::scoreOf(std::string_view board, const PlayerId& player) const {
    const Ledger& ledger = realm_.ledger;
    if (board == board::kCoins) return ledger.count(Account::of(player), Currency::kCoins);
    if (board == board::kGreenCash) return ledger.count(Account::of(player), Currency::kGreenCash);
    if (board == board::kTime) return realm_.rule<PlayTime>().secondsOf(player);
    if (board == board::kScore) return bestScore(realm_.store, player) + duelPoints(realm_.store, player);
    return unitsIn(ledger, Account::of(player)) + unitsIn(ledger, Account::storageOf(player));
}

}  // namespace quorvale::server
