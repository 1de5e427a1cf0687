#include "server/lobby/daily_gifts.h"

#include "common/messages/shops.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// By player: the day of the last offer, and whether it is still open.
constexpr std::string_view kOffersTable = "daily_gifts";

}  // namespace

DailyGifts::DailyGifts(Realm& realm) : realm_(realm), pools_(realm.world()) {
    realm.lobby.routes.on(msg::kStart, *this, &DailyGifts::offer);
    realm.lobby.routes.on(msg::kChooseGift, *this, &DailyGifts::choose);
}

void DailyGifts::offer(Member& member) {
    const std::int64_t today = realm_.clock.unixTime() / kDay;
    const platform::Json last = lastOffer(member.player());
    if (platform::integerField(last, "day") >= today) {
        if (platform::boolField(last, "open") == true) member.send(msg::kGiftOffered);
        return;
    }
    const auto noted = realm_.transact([&] {
        realm_.store.put(kOffersTable, member.player(), {{"day", today}, {"open", true}});
    });
    if (noted) member.send(msg::kGiftOffered);
}

void DailyGifts::choose(Member& member, const std::string& choice) {
    const PlayerId& player = member.player();
    const platform::Json& described = platform::field(platform::field(realm_.data("gifts"), "daily"), choice);
    Bundle gift;
    const auto paid = realm_.transact([&] {
        platform::Json offer = lastOffer(player);
        if (platform::boolField(offer, "open") != true) throw Refusal{"Your next gift comes tomorrow."};
        if (described.is_null()) throw Refusal{"There is no such gift."};
        offer["open"] = false;
        realm_.store.put(kOffersTable, player, offer);
        gift = drawPrize(described, pools_, realm_.random);
        gift.move(realm_.ledger, Account::mint("daily gifts"), Account::of(player));
    });
    if (!paid) return member.send(msg::kAlert, paid.error().text);
    presentPrize(realm_, player, gift);
}

platform::Json DailyGifts::lastOffer(const PlayerId& player) const {
    return realm_.store.get(kOffersTable, player).value_or(platform::Json());
}

}  // namespace quorvale::server
