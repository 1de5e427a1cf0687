/*
 * Reads bundles of money and items from JSON, moves them between two accounts through the ledger
 * and adds up their worth.
 */
#include "server/bundle.h"

#include "common/catalogue.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {

constexpr std::pair<std::string_view, Currency> kMoneyKeys[] = {
    {"coins", Currency::kCoins},
    {"green_cash", Currency::kGreenCash},
    {"premium_cash", Currency::kPremiumCash},
    {"casino_tokens", Currency::kCasinoTokens},
};

}  // namespace

Bundle Bundle::parse(const platform::Json& data) {
    Bundle bundle;
    for (const auto& [key, currency] : kMoneyKeys) {
        // A currency for which no integer comes back gets no entry at all, rather than a zero.
        if (const auto count = platform::integerField(data, key)) bundle.money[currency] = *count;
    }
    for (const auto& item : platform::field(data, "items").items()) bundle.items[item.key()] = item.value();
    return bundle;
}

void Bundle::move(Ledger& ledger, const Account& from, const Account& to) const {
    for (const auto& [currency, count] : money) {
        // The moves are made one by one, so if one fails, the earlier ones are already in the
        // ledger and it is up to the enclosing transaction to undo them.
        if (count != 0) ledger.move(from, to, currency, count);
    }
    for (const auto& [item, count] : items) ledger.move(from, to, item, count);
}

std::int64_t Bundle::worth(const MoneyWorth& money_worth) const {
    std::int64_t total = 0;
    for (const auto& [currency, count] : money) {
        // A currency without a worth adds nothing.
        if (const auto each = money_worth.find(currency); each != money_worth.end()) total += count * each->second;
    }
    for (const auto& [code, count] : items) {
        if (const CatalogueItem* item = findItem(code)) total += count * item->value;
    }
    return total;
}

}  // namespace quorvale::server
