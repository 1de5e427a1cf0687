/*
 * Tracks how long a new account has played and derives its restrictions from that count. A stored
 * row marks an account as new: give() creates it beside the starter kit, played() adds each
 * stretch of time and erases it at the threshold. Without a row, the account is neither held nor
 * new.
 */
#include "server/welcome.h"

#include <algorithm>

#include "platform/json.h"
#include "server/bundle.h"
#include "server/calendar.h"
#include "server/lobby/play_time.h"

namespace quorvale::server {
namespace {

using platform::concat;

// By player, while new: the seconds played so far.
constexpr std::string_view kHeldTable = "welcome_held";
constexpr const char* kPlayedKey = "played";

// Whole hours are shown as hours: 90 gives "90 minutes", 120 gives "2 hours".
std::string lengthText(std::int64_t minutes) {
    if (minutes % 60 != 0) return concat(minutes, minutes == 1 ? " minute" : " minutes");
    return concat(minutes / 60, minutes == 60 ? " hour" : " hours");
}

}  // namespace

// The cap on the setting keeps the multiplication within 64 bits. new_seconds_ is never below
// held_seconds_, so the row can't vanish while the hold still runs; a setting of 0 lifts the hold
// but keeps the account new for 60 minutes.
Welcome::Welcome(Realm& realm)
    : realm_(realm),
      held_seconds_(
          static_cast<std::int64_t>(std::min<std::size_t>(realm.settings.new_account_hold_minutes, INT32_MAX)) *
          kMinute),
      new_seconds_(std::max(held_seconds_, kFirstHourMinutes * kMinute)) {
    realm.rule<PlayTime>().counted.connect(*this, std::bind_front(&Welcome::played, this));
}

void Welcome::give(const PlayerId& player) {
    realm_.store.put(kHeldTable, player, {{kPlayedKey, 0}});
    Bundle::parse(realm_.data("starter_kit"))
        .move(realm_.ledger, Account::keptMint("starter kit"), Account::of(player));
}

std::int64_t Welcome::playedSeconds(const PlayerId& player) const {
    const auto held = realm_.store.get(kHeldTable, player);
    // A missing row counts as fully played, which leaves whyHeld nothing to wait for.
    return held ? platform::integerField(*held, kPlayedKey).value_or(0) : new_seconds_;
}

std::optional<std::string> Welcome::whyHeld(const PlayerId& player) const {
    const std::int64_t left = held_seconds_ - playedSeconds(player);
    if (left <= 0) return std::nullopt;
    // A minute that has begun counts in full.
    return concat("New players can give and trade after ", lengthText(held_seconds_ / kMinute),
                  " in the lobbies: ", hoursAndMinutesText(left + kMinute - 1), " to go.");
}

bool Welcome::isNew(const PlayerId& player) const {
    return realm_.store.has(kHeldTable, player);
}

Account Welcome::handout(const PlayerId& player, std::string_view rule) const {
    return isNew(player) ? Account::keptMint(rule) : Account::mint(rule);
}

// Heard inside the transaction that counts the time.
void Welcome::played(const PlayerId& player, std::int64_t seconds) {
    const auto held = realm_.store.get(kHeldTable, player);
    // Time played after the row is erased must not create it again.
    if (!held) return;
    const std::int64_t played = platform::integerField(*held, kPlayedKey).value_or(0) + seconds;
    if (played >= new_seconds_) {
        realm_.store.erase(kHeldTable, player);
    } else {
        realm_.store.put(kHeldTable, player, {{kPlayedKey, played}});
    }
}

}  // namespace quorvale::server
