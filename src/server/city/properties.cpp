/*
 * Sells a city's properties for green cash, with the checks, the payment and the deed in one
 * transaction.
 */
#include "server/city/properties.h"

#include "common/city_map.h"
#include "common/messages/city.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

constexpr std::string_view kDeedsTable = "deeds";

}  // namespace

Properties::Properties(Realm& realm) : realm_(realm) {
    realm.city.routes.on(msg::kBuyProperty, *this, &Properties::buy);
}

void Properties::buy(Member& member, const std::string& answer, std::uint32_t design_id) {
    // Any answer other than yes counts as a no.
    if (answer != msg::kYes) return member.send(msg::kCityAlert, "Perhaps another time. You have paid nothing.");
    const std::string& lobby_key = member.room().lobbyKey();
    const auto bought = realm_.transact([&] {
        const auto price = propertyPriceIn(lobby_key);
        const ObjectDesign* design = findDesign(design_id);
        // A Refusal thrown in here comes back as the error of `bought`, whose text the member is
        // shown at the end.
        if (!price || !design || !design->offers(ObjectAction::kBuy)) throw Refusal{"This is not for sale."};

        // The key holds player, lobby and design, so a player can buy a design once in each lobby,
        // and others can buy it too. Player 7 buying design 12 in lobby "a" gets "7/a/12".
        const std::string deed = platform::concat(member.player(), '/', lobby_key, '/', design_id);
        if (realm_.store.has(kDeedsTable, deed)) throw Refusal{"You already own this property."};

        const Account buyer = Account::of(member.player());
        // A balance equal to the price is enough.
        if (realm_.ledger.count(buyer, Currency::kGreenCash) < price->amount) {
            throw Refusal{platform::concat("You can't afford this property. It costs ", price->text)};
        }
        realm_.ledger.move(buyer, Account::mint("properties"), Currency::kGreenCash, price->amount);
        realm_.store.put(kDeedsTable, deed, {{"bought", realm_.clock.unixTime()}});
    });
    member.send(msg::kCityAlert, bought ? "Congratulations! This property is now yours." : bought.error().text);
}

}  // namespace quorvale::server
