/*
 * Sells items, badges and event tries for coins, at prices read from the realm's data. Each
 * purchase runs in one transaction that ends in a charge, and a refusal anywhere undoes the whole
 * of it. One item is a limited offer, whose remaining stock is kept in the code event's record, so
 * this class and the code events both write that record and must preserve each other's fields.
 */
#include "server/lobby/coin_shop.h"

#include "common/messages/shops.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

using platform::field;
using platform::integerField;

constexpr std::string_view kMint = "coin shop";

}  // namespace

// The limited offer is looked up in prices_, so prices_ must be declared before it in the class:
// members are initialized in order of declaration.
CoinShop::CoinShop(Realm& realm)
    : realm_(realm), prices_(realm.data("coin_shop")), limited_offer_(field(prices_, "limited_offer")) {
    realm.minigame.routes.on(msg::kBuy, *this, &CoinShop::buyItem);
    realm.lobby.routes.envelope(msg::kBuyExtra).on(msg::kBadge, *this, &CoinShop::buyBadge);
    realm.lobby.routes.envelope(msg::kBuyExtra).on(msg::kTries, *this, &CoinShop::buyTries);

    // A stock of 0 also counts as set, so a sold-out offer isn't filled again at the next start.
    if (eventRecord().limited_offer_left) return;
    const auto stocked = realm.transact([this] { setLimitedStock(integerField(limited_offer_, "stock").value_or(0)); });
    if (!stocked) platform::logWarning("the limited offer can't be stocked: ", stocked.error().text);
}

void CoinShop::buyItem(Member& member, Unread, const ItemCode& code) {
    const auto sold = realm_.transact([&] {
        if (code != platform::textField(limited_offer_, "item")) {
            return sell(member.player(), code, integerField(field(prices_, "items"), code));
        }
        const std::int64_t left = eventRecord().limited_offer_left.value_or(0);
        if (left < 1) throw Refusal{"Sorry, this offer is sold out."};
        // The stock is lowered before the sale is certain; if the player already owns the item or
        // can't pay, the transaction restores it.
        setLimitedStock(left - 1);
        sell(member.player(), code, integerField(limited_offer_, "price"));
    });
    answer(member, sold, {.items = {{code, 1}}});
}

void CoinShop::buyBadge(Member& member, const ItemCode& code) {
    const auto sold =
        realm_.transact([&] { sell(member.player(), code, integerField(field(prices_, "badges"), code)); });
    answer(member, sold, {.items = {{code, 1}}});
}

void CoinShop::buyTries(Member& member, std::int32_t tries) {
    const auto sold = realm_.transact([&] {
        const auto all = realm_.store.get(table::kPlayers, table::kAllPlayersKey);
        if ((all ? PlayersAllRecord::parse(*all) : PlayersAllRecord()).unlimited_tries) {
            throw Refusal{"Tries are unlimited at the moment, so keep your coins."};
        }
        // The number of tries is itself the key of the price list, so only listed amounts can be
        // bought: 5 looks up "5", and a number without a price is refused before any tries are
        // credited.
        charge(member.player(), integerField(field(prices_, "tries"), std::to_string(tries)));
        realm_.players.update(member.player(),
                              [&](PlayerRecord& record) { record.used_tries = record.used_tries.value_or(0) - tries; });
    });
    answer(member, sold, {});
}

void CoinShop::sell(const PlayerId& player, const ItemCode& code, std::optional<std::int64_t> price) {
    // Ownership is checked only for codes with a price; one without falls through to charge, which
    // refuses it as not for sale.
    if (price && realm_.ledger.count(Account::of(player), code) > 0) throw Refusal{"You already own that item."};
    charge(player, price);
    realm_.ledger.move(Account::mint(kMint), Account::of(player), code, 1);
}

void CoinShop::charge(const PlayerId& player, std::optional<std::int64_t> price) {
    if (!price) throw Refusal{refusal::kNotForSale};
    realm_.ledger.move(Account::of(player), Account::mint(kMint), Currency::kCoins, *price);
}

EventRecord CoinShop::eventRecord() const {
    const auto stored = realm_.store.get(table::kEvents, table::kEventKey);
    return stored ? EventRecord::parse(*stored) : EventRecord();
}

// Games read the stock from the code event's record.
void CoinShop::setLimitedStock(std::int64_t left) {
    // The whole record is read and written back, so the running event's other fields survive a
    // change of stock.
    EventRecord record = eventRecord();
    record.limited_offer_left = left;
    realm_.store.put(table::kEvents, table::kEventKey, record.toJson());
}

void CoinShop::answer(Member& member, const platform::Result<>& sold, const Bundle& goods) {
    if (!sold) return member.send(msg::kAlert, sold.error().text);
    showReceived(realm_, member.player(), goods);
}

}  // namespace quorvale::server
