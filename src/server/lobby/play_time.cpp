/*
 * Adds up the seconds players spend in lobbies and pays prizes for them at the week's end. Joining
 * sets a mark for the player, and counting writes the time since that mark and moves it forward.
 * Joins, departures and the regular write also check whether the week is over. Time up to its end
 * must be counted before it turns, or it would fall into the next week.
 */
#include "server/lobby/play_time.h"

#include "platform/json.h"
#include "platform/log.h"
#include "server/best_players.h"
#include "server/calendar.h"
#include "server/prizes.h"
#include "server/standings.h"

namespace quorvale::server {
namespace {

constexpr std::string_view kSecondsTable = "play_time";
constexpr std::string_view kWeekTable = "play_time_week";
constexpr std::string_view kWeekEndKey = "ends";

std::int64_t numberAt(const Store& store, std::string_view table, std::string_view key) {
    return store.get(table, key).value_or(0).get<std::int64_t>();
}

}  // namespace

PlayTime::PlayTime(Realm& realm) : realm_(realm) {
    realm.lobby.joined.connect(*this, [this](Member& member) {
        // A player who is in a lobby already keeps the earlier mark, so a second connection
        // doesn't count twice.
        counted_until_.try_emplace(member.player(), realm_.clock.unixTime());
        turnWeek();
    });
    realm.lobby.left.connect(*this, [this](Member& member) {
        const PlayerId player = member.player();
        if (!realm_.lobby.membersOf(player).empty()) return;
        // What they stayed beyond the week's end goes into the next one.
        count(player, numberAt(realm_.store, kWeekTable, kWeekEndKey));
        turnWeek();
        // Say the week ends at 1000, and a player counted up to 970 leaves at 1020. The first
        // count writes 30 seconds to the old week, the turn pays and clears it, and this writes 20
        // to the new one. In mid-week the first count goes up to now and this one finds nothing
        // left.
        count(player, realm_.clock.unixTime());
        counted_until_.erase(player);
    });
    realm.clock.every(*this, kWritePeriod, [this] {
        if (!counted_until_.empty()) catchUp();
    });
    realm.closing.connect(*this, [this] { catchUp(); });
}

void PlayTime::catchUp() {
    turnWeek();
    // One commit, however full the lobbies are.
    if (!realm_.transact([this] { countAll(realm_.clock.unixTime()); })) platform::logWarning("play time was lost");
}

std::int64_t PlayTime::secondsOf(const PlayerId& player) const {
    return numberAt(realm_.store, kSecondsTable, player);
}

void PlayTime::count(const PlayerId& player, std::int64_t until) {
    const auto stay = counted_until_.find(player);
    if (stay == counted_until_.end()) return;
    std::int64_t& counted_until = stay->second;
    const std::int64_t seconds = std::min(until, realm_.clock.unixTime()) - counted_until;
    // An end that lies before the mark, or a clock that went back, adds nothing and leaves the
    // mark where it is.
    if (seconds <= 0) return;
    const auto written = realm_.transact([&] {
        realm_.store.put(kSecondsTable, player, secondsOf(player) + seconds);
        // The total and the ranking grow by the same seconds in one transaction, so they agree.
        addToStanding(realm_.store.database(), standing::kPlayTime, player, seconds);
        counted.emit(player, seconds);
    });
    if (written) {
        // Moved only after a successful write, so that a failed one leaves the seconds to be
        // counted next time.
        counted_until += seconds;
    }
}

void PlayTime::countAll(std::int64_t until) {
    for (const auto& [player, counted_until] : counted_until_) count(player, until);
}

void PlayTime::turnWeek() {
    // Before any week is stored this reads 0, so the first caller goes straight on and sets an
    // end.
    const std::int64_t ends = numberAt(realm_.store, kWeekTable, kWeekEndKey);
    if (realm_.clock.unixTime() < ends) return;
    // The order matters: the last seconds count towards the prizes, and the prizes are read from
    // standings that are then cleared. If it fails, the old end stays and the next caller tries
    // again.
    const auto turned = realm_.transact([&] {
        countAll(ends);
        payRewards();
        for (const PlayerId& player : realm_.store.keys(kSecondsTable)) realm_.store.erase(kSecondsTable, player);
        clearStandings(realm_.store.database(), standing::kPlayTime);
        // Measured from now, not from the old end, so a world that stood empty for a month doesn't
        // run through the missed weeks.
        realm_.store.put(kWeekTable, kWeekEndKey, realm_.clock.unixTime() + kWeek);
    });
    if (!turned) platform::logWarning("the week of play time could not be ended");
}

// A prize is for a good part of the week in lobbies, and, being won by time alone, stays with its winner. None is of
// an item that the world sells in a limited number.
void PlayTime::payRewards() {
    const auto rewards = ConfigRecord::parse(realm_.data("config")).leaderboard_rewards;
    const std::set<ItemCode> limited = soldInALimitedNumber(realm_.world());
    // Capped so that the cast and the product with a minute's seconds stay within 64 bits.
    const auto least =
        static_cast<std::int64_t>(std::min<std::size_t>(realm_.settings.play_time_prize_minutes, INT32_MAX));
    const auto best = bestPlayers(realm_, rewards.size(), [this](std::int64_t limit, std::int64_t offset) {
        return standingsOn(realm_.store.database(), standing::kPlayTime, limit, offset);
    });
    for (std::size_t place = 0; place < best.size(); ++place) {
        const PlayerId& winner = best[place].player.id;
        // The ranking runs from the top down, so nobody after the first who falls short can
        // qualify.
        if (best[place].score < least * kMinute) break;
        // This place goes without a prize; the rewards after it don't move up.
        if (limited.contains(rewards[place].item)) continue;
        realm_.ledger.move(Account::keptMint("play time"), Account::of(winner), rewards[place].item,
                           rewards[place].amount);
        realm_.store.afterCommit([this, winner] { realm_.refresh(winner); });
    }
}

}  // namespace quorvale::server
