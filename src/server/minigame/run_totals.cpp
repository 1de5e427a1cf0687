#include "server/minigame/run_totals.h"

#include <utility>

#include "common/falling_rules.h"
#include "common/messages/games.h"
#include "platform/string_tools.h"
#include "server/lobby/scratch_cards.h"
#include "server/minigame/highscores.h"

namespace quorvale::server {
namespace {

struct Stopwatch {
    platform::Duration started{};
};

}  // namespace

RunTotals::RunTotals(Realm& realm) : realm_(realm) {
    realm.minigame.joined.connect(*this,
                                  [this](Member& member) { member.state<Stopwatch>().started = realm_.clock.now(); });
    realm.minigame.routes.on(msg::kRunTotal, *this, &RunTotals::report);
}

void RunTotals::report(Member& member, const std::string& total_text) {
    const platform::Duration now = realm_.clock.now();
    const platform::Duration elapsed = now - std::exchange(member.state<Stopwatch>().started, now);
    const auto total = platform::parseInteger(total_text);
    const std::int64_t frames_fallen = elapsed * falling::kFrameRate / 1s - falling::kJumpFrame;
    if (!total || frames_fallen < 0 || *total > falling::highestTotal(frames_fallen)) return;

    const std::int32_t score = platform::toInt32(*total);
    if (score <= bestScore(realm_.store, member.player())) return;
    const auto kept = realm_.transact([&] { setBestScore(realm_.store, member.player(), score); });
    if (!kept) return member.send(msg::kAlert, kept.error().text);
    realm_.rule<ScratchCards>().offer(member.player());
    member.send(msg::kNewHighscore, score);
}

}  // namespace quorvale::server
