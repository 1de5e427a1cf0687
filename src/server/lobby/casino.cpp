/*
 * Takes a bet in green cash, draws win or loss and pays a win, all in one transaction, so a
 * refusal at any step leaves the player's cash as it was. A win also enters the record of latest
 * winners, which is published in the events table. The player is answered only after the
 * transaction has ended.
 */
#include "server/lobby/casino.h"

#include <algorithm>

#include "common/messages/games.h"
#include "common/tables.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {
constexpr std::string_view kHouse = "slot machine";
}

Casino::Casino(Realm& realm) : realm_(realm), payback_(realm.data("casino").at("payback")) {
    realm.lobby.routes.on(msg::kPlaySlots, *this, &Casino::play);
    realm.tables.publish(table::kEvents, ReelsWinnersRecord::kKey,
                         [this](const PlayerId&, const std::string&) { return lastWinners().toJson(); });
}

void Casino::play(Member& member, std::int32_t bet, std::int32_t multiplier) {
    const Account vault = Account::of(member.player());
    bool won = false;
    const auto settled = realm_.transact([&] {
        if (bet < 1) throw Refusal{"Place a bet first."};
        if (std::ranges::count(kSlotMultipliers, multiplier) == 0) throw Refusal{"There is no such multiplier."};
        if (realm_.ledger.count(vault, Currency::kGreenCash) < bet) {
            throw Refusal{"You don't have enough green cash for that bet."};
        }
        realm_.ledger.move(vault, Account::mint(kHouse), Currency::kGreenCash, bet);
        // Dividing by the multiplier evens out the bigger prize: with a payback of 0.9, a
        // multiplier of 3 wins with chance 0.3 and pays three bets, so 0.9 of a bet comes back on
        // average.
        won = realm_.random.chance(payback_ / multiplier);
        // Widened to 64 bits before multiplying, so a large bet can't overflow.
        if (won) pay(member.player(), std::int64_t{bet} * multiplier);
    });
    if (settled) return member.send(msg::kSlotResult, won ? msg::kSlotWon : msg::kSlotLost);
    member.send(msg::kSlotRefused);
    member.send(msg::kAlert, settled.error().text);
}

void Casino::pay(const PlayerId& player, std::int64_t prize) {
    realm_.ledger.move(Account::mint(kHouse), Account::of(player), Currency::kGreenCash, prize);
    const ReelsWinnersRecord::Winner winner{realm_.players.nameOf(player), player, std::to_string(prize)};
    // The new winner goes in front, the former front moves to second place, and older ones drop
    // out.
    const ReelsWinnersRecord record{{winner, lastWinners().winners.front()}};
    realm_.store.put(table::kEvents, ReelsWinnersRecord::kKey, record.toJson());
}

ReelsWinnersRecord Casino::lastWinners() const {
    const auto stored = realm_.store.get(table::kEvents, ReelsWinnersRecord::kKey);
    return stored ? ReelsWinnersRecord::parse(*stored) : ReelsWinnersRecord{};
}

}  // namespace quorvale::server
