#include "server/welcome.h"

#include "platform/json.h"
#include "server/bundle.h"
#include "server/calendar.h"
#include "server/lobby/play_time.h"

namespace quorvale::server {
namespace {

// By player, while held: the seconds played so far.
constexpr std::string_view kHeldTable = "welcome_held";
constexpr const char* kPlayedKey = "played";

}  // namespace

Welcome::Welcome(Realm& realm)
    : realm_(realm),
      held_seconds_(
          platform::integerField(realm.data("welcome"), "passed_on_after_minutes_played").value_or(kDefaultMinutes) *
          kMinute) {
    realm.rule<PlayTime>().counted.connect(*this, std::bind_front(&Welcome::played, this));
}

void Welcome::give(const PlayerId& player) {
    Bundle::parse(realm_.data("starter_kit")).move(realm_.ledger, Account::mint("starter kit"), Account::of(player));
    if (held_seconds_ > 0) realm_.store.put(kHeldTable, player, {{kPlayedKey, 0}});
}

bool Welcome::holds(const PlayerId& player) const {
    return realm_.store.has(kHeldTable, player);
}

// Heard inside the transaction that counts the time.
void Welcome::played(const PlayerId& player, std::int64_t seconds) {
    const auto held = realm_.store.get(kHeldTable, player);
    if (!held) return;
    const std::int64_t played = platform::integerField(*held, kPlayedKey).value_or(0) + seconds;
    if (played >= held_seconds_) {
        realm_.store.erase(kHeldTable, player);
    } else {
        realm_.store.put(kHeldTable, player, {{kPlayedKey, played}});
    }
}

}  // namespace quorvale::server
