/*
 * Sells items for green cash out of a stock that runs down. catalog() takes the stored sales off
 * the stock in the world's data and keeps the result, which serves both the published table and
 * the check in exchange(). A sale writes its count, drops the kept list, takes the price and hands
 * over the goods in one transaction. Anything else that came to write the sales table would have
 * to drop the list as well.
 */
#include "server/lobby/trade_cash_shop.h"

#include "common/messages/shops.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// By item.
constexpr std::string_view kSalesTable = "trade_cash_sales";
constexpr std::string_view kMint = "trade cash shop";

}  // namespace

TradeCashShop::TradeCashShop(Realm& realm) : realm_(realm), data_(realm.data("trade_cash_shop")) {
    realm.lobby.routes.on(msg::kExchange, *this, &TradeCashShop::exchange);
    realm.tables.publish(table::kGame, PaidCatalogRecord::kKey, [this](const PlayerId&, const std::string&) {
        return std::make_optional(catalog().published);
    });
}

void TradeCashShop::exchange(Member& member, const ItemCode& code) {
    const Account buyer = Account::of(member.player());
    // This must be a copy. The sale resets catalog_, which destroys the list inside it, while
    // `entry` is still needed afterwards for its price and its name.
    const std::vector<PaidCatalogRecord::Entry> entries = catalog().record.entries;
    const auto entry = std::ranges::find(entries, code, &PaidCatalogRecord::Entry::code);
    // One purchase is one piece, which may hold several units of the item.
    const Bundle goods{.items = {{code, unitsPerPiece(code)}}};
    const auto bought = realm_.transact([&] {
        // An unknown code is refused in here, so that it takes the same way back to the buyer as
        // the other refusals.
        if (entry == entries.end()) throw Refusal{refusal::kNotForSale};
        if (entry->availability < 1) throw Refusal{"Sorry, that item is out of stock."};
        // Counts pieces, as the stock does, and not the units handed over.
        realm_.store.put(kSalesTable, code, {{"sold", sold(code) + 1}});
        // Here, so that a sale that is undone is worked out again too.
        catalog_.reset();
        realm_.ledger.move(buyer, Account::mint(kMint), Currency::kGreenCash, entry->price);
        goods.move(realm_.ledger, Account::mint(kMint), buyer);
    });
    if (!bought) return member.send(msg::kExchanged, bought.error().text);
    presentPrize(realm_, member.player(), goods);
    member.send(msg::kExchanged, platform::concat("You bought ", platform::escapeHtml(entry->name), " for ",
                                                  entry->price, " green cash."));
}

// The reference holds only until the next sale resets the list, so don't keep it across one.
const TradeCashShop::Catalog& TradeCashShop::catalog() {
    if (!catalog_) {
        PaidCatalogRecord record = PaidCatalogRecord::parse(data_);
        // A stock of 20 with 3 sold shows 17. The world's data stays as it is, since the record is
        // parsed from it anew.
        for (PaidCatalogRecord::Entry& entry : record.entries) entry.availability -= sold(entry.code);
        catalog_ = Catalog{record, record.toJson()};
    }
    return *catalog_;
}

std::int64_t TradeCashShop::sold(const ItemCode& code) const {
    const auto sales = realm_.store.get(kSalesTable, code);
    return sales ? platform::integerField(*sales, "sold").value_or(0) : 0;
}

std::int64_t TradeCashShop::unitsPerPiece(const ItemCode& code) const {
    for (const platform::Json& entry : platform::field(data_, "items")) {
        if (platform::textField(entry, "id") == code) return platform::integerField(entry, "units").value_or(1);
    }
    // An item that isn't listed, or is listed without its units, counts as a single one.
    return 1;
}

}  // namespace quorvale::server
