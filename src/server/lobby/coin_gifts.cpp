/*
 * Moves coins from one player to another and keeps two records of it: a running total for the
 * giver's day, which enforces the daily limit, and an entry for each pair of giver and receiver,
 * which lets receivers be counted. The checks, both records and the move share one transaction, so
 * a refused gift uses up none of the day's allowance. Messages and refreshes follow only once it
 * has succeeded.
 */
#include "server/lobby/coin_gifts.h"

#include "common/messages/auctions.h"
#include "common/messages/lobby.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

using platform::concat;

// By giver and receiver.
constexpr std::string_view kGiftsTable = "coin_gifts";
// By giver: the day of their last gift, and what they have given on it.
constexpr std::string_view kGivenTodayTable = "coin_gifts_today";

// In all, from one player in one day (UTC).
constexpr std::int64_t kMostADay = kLargestCoinGift;

// 50,000 for 50000.
std::string grouped(std::int64_t amount) {
    std::string digits = concat(amount);
    // Works from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. The signed size matters, as numbers of three digits or fewer start at zero or
    // below and skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

CoinGifts::CoinGifts(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kGiveTo, *this, &CoinGifts::give);
}

std::size_t CoinGifts::receiverCount(const PlayerId& giver) const {
    // A repeated gift overwrites its own key, so each receiver counts once. The colon keeps a
    // giver whose id merely begins with this one out of the count.
    return realm_.store.keys(kGiftsTable, giver + ':').size();
}

void CoinGifts::give(Member& member, const std::string& currency, const PlayerId& receiver, std::int32_t amount) {
    const PlayerId& giver = member.player();
    const std::optional<PlayerRecord> record = realm_.players.find(receiver);
    const std::int64_t today = realm_.clock.unixTime() / kDay;
    const auto given = realm_.transact([&] {
        if (currency != msg::kGiftCurrency) throw Refusal{"Only coins can be given."};
        if (amount < 1 || amount > kLargestCoinGift)
            throw Refusal{concat("Give between 1 and ", kLargestCoinGift, " coins.")};
        if (!record) throw Refusal{"There is no player with that ID."};
        if (record->id == giver) throw Refusal{"You can't give coins to yourself."};
        const platform::Json last = realm_.store.get(kGivenTodayTable, giver).value_or(platform::Json());
        // A total from another day counts as 0, so nothing has to reset the table at midnight.
        const std::int64_t given_today =
            platform::integerField(last, "day") == today ? platform::integerField(last, "coins").value_or(0) : 0;
        if (const auto held = realm_.rule<Welcome>().whyHeld(giver)) throw Refusal{*held};
        // A gift that lands exactly on the limit passes: with 300 coins left, 300 is accepted and
        // 301 refused.
        if (given_today + amount > kMostADay) {
            const std::int64_t left = kMostADay - given_today;
            throw Refusal{concat("You can give ", grouped(kMostADay), " coins a day: ",
                                 left == 0 ? "none are" : concat(grouped(left), left == 1 ? " is" : " are"),
                                 " left today.")};
        }
        realm_.store.put(kGivenTodayTable, giver, {{"day", today}, {"coins", given_today + amount}});
        realm_.ledger.move(Account::of(giver), Account::of(record->id), Currency::kCoins, amount);
        realm_.store.put(kGiftsTable, concat(giver, ':', record->id), {{"time", realm_.clock.unixTime()}});
    });
    if (!given) return member.send(msg::kAlert, given.error().text);

    member.send(msg::kAlert,
                concat("You gave ", amount, amount == 1 ? " coin to " : " coins to ", record->name.value_or(""), '.'));
    realm_.refresh(giver);
    realm_.lobby.sendTo(record->id, platform::Message::of(msg::kLoveGiven));
    realm_.refresh(record->id);
}

}  // namespace quorvale::server
