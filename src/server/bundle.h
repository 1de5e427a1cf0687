#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/json_fwd.h"
#include "server/ledger.h"

namespace quorvale::server {

// What one unit of each money is worth in the catalogue's values, which are coins.
using MoneyWorth = std::map<Currency, std::int64_t>;

// Several things that change hands together.
struct Bundle {
    std::map<Currency, std::int64_t> money;
    std::map<ItemCode, std::int64_t> items;

    // As assets/world.json writes one: any of "coins", "green_cash", "premium_cash" and "casino_tokens", and "items",
    // an object of counts by code.
    static Bundle parse(const platform::Json& data);

    // Only inside Realm::transact.
    void move(Ledger& ledger, const Account& from, const Account& to) const;

    // The items at the catalogue's values, which give nothing for a code that it lacks, and the money at its worth.
    std::int64_t worth(const MoneyWorth& money_worth) const;
};

}  // namespace quorvale::server
