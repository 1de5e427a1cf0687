/*
 * Checks a reported total against the time since the player's run began, and stores it if it beats
 * their best. Joining a room sets that start, a report moves it on, and leaving the last room
 * erases it. The score and the time of a card are written in one transaction; the card is offered
 * and the player told only once that has succeeded.
 */
#include "server/minigame/run_totals.h"

#include <utility>

#include "common/falling_rules.h"
#include "common/messages/games.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/calendar.h"
#include "server/lobby/scratch_cards.h"
#include "server/minigame/highscores.h"

namespace quorvale::server {
namespace {

// By player: when a new best last earned a card.
constexpr std::string_view kCardsTable = "new_best_cards";
constexpr std::int64_t kDefaultHoursApart = 24;

}  // namespace

RunTotals::RunTotals(Realm& realm) : realm_(realm) {
    // A join starts the run afresh, so that a second room or connection brings no time of its own.
    realm.minigame.joined.connect(*this,
                                  [this](Member& member) { run_started_[member.player()] = realm_.clock.now(); });
    realm.minigame.left.connect(*this, [this](Member& member) {
        if (realm_.minigame.membersOf(member.player()).empty()) run_started_.erase(member.player());
    });
    realm.minigame.routes.on(msg::kRunTotal, *this, &RunTotals::report);
}

void RunTotals::report(Member& member, const std::string& total_text) {
    const auto run = run_started_.find(member.player());
    if (run == run_started_.end()) return;
    const platform::Duration now = realm_.clock.now();
    // The start moves on even if the report is turned down below, so that the same stretch of time
    // can't back two totals.
    const platform::Duration elapsed = now - std::exchange(run->second, now);
    const auto total = platform::parseInteger(total_text);
    const std::int64_t frames_fallen = elapsed * falling::kFrameRate / 1s - falling::kJumpFrame;
    // These reports get no answer. Frames below zero are sorted out first, so highestTotal isn't
    // asked about a negative count.
    if (!total || frames_fallen < 0 || *total > falling::highestTotal(frames_fallen)) return;

    const std::int32_t score = platform::toInt32(*total);
    if (score <= bestScore(realm_.store, member.player())) return;
    bool card = false;
    const auto kept = realm_.transact([&] {
        setBestScore(realm_.store, member.player(), score);
        card = earnsCard(member.player());
    });
    // A failed transaction may have set card already, so this return has to come before the offer.
    if (!kept) return member.send(msg::kAlert, kept.error().text);
    if (card) realm_.rule<ScratchCards>().offer(member.player());
    member.send(msg::kNewHighscore, score);
}

bool RunTotals::earnsCard(const PlayerId& player) {
    const std::int64_t hours_apart =
        platform::integerField(realm_.data("new_best_cards"), "hours_apart").value_or(kDefaultHoursApart);
    const std::int64_t now = realm_.clock.unixTime();
    const auto last = realm_.store.get(kCardsTable, player);
    // The first new best finds no entry and earns a card at once. With 24 hours, a card now bars
    // another after 23 hours and allows one after 24. Returning without a write keeps the old
    // time, so further bests don't put off the next card.
    if (last && now - platform::integerField(*last, "at").value_or(0) < hours_apart * kHour) return false;
    realm_.store.put(kCardsTable, player, {{"at", now}});
    return true;
}

}  // namespace quorvale::server
