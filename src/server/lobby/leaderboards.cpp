#include "server/lobby/leaderboards.h"

#include "common/messages/standing.h"
#include "platform/string_tools.h"
#include "server/calendar.h"
#include "server/guild_book.h"
#include "server/lobby/play_time.h"
#include "server/standings.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr platform::Duration kKeptFor = 10s;

std::string durationText(std::int64_t seconds) {
    return seconds < kMinute ? concat(seconds, " s") : hoursAndMinutesText(seconds);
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
    std::vector<LeaderboardEntry> entries;
    for (const auto& [player, score] : bestPlayers(realm_, kLeaderboardPlaces, rankingOf(board))) {
        entries.push_back(
            {plainName(player.name.value_or(player.id)), board == board::kTime ? durationText(score) : concat(score)});
    }
    return entries;
}

std::vector<LeaderboardEntry> Leaderboards::rankGuilds() const {
    std::vector<LeaderboardEntry> entries;
    for (const auto& [guild, likes] : realm_.rule<GuildBook>().mostLiked(kLeaderboardPlaces)) {
        entries.push_back({guild.id, concat(likes)});
    }
    return entries;
}

Ranking Leaderboards::rankingOf(std::string_view board) const {
    const auto richest = [this](Currency currency) -> Ranking {
        return [this, currency](std::int64_t limit, std::int64_t offset) {
            return realm_.ledger.richest(currency, limit, offset);
        };
    };
    if (board == board::kCoins) return richest(Currency::kCoins);
    if (board == board::kGreenCash) return richest(Currency::kGreenCash);
    const std::string_view kept = board == board::kTime    ? standing::kPlayTime
                                  : board == board::kScore ? standing::kScore
                                                           : standing::kUnits;
    return [this, kept](std::int64_t limit, std::int64_t offset) {
        return standingsOn(realm_.store.database(), kept, limit, offset);
    };
}

}  // namespace quorvale::server
