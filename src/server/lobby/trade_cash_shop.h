#pragma once

#include <optional>

#include "common/shop_records.h"
#include "platform/json.h"
#include "server/realm.h"

namespace quorvale::server {

// Sells a limited stock for green cash. The world's data says how much there was; the store counts what is sold. The
// list with what is left is worked out once, and again after each sale.
class TradeCashShop : public platform::Owner {
public:
    explicit TradeCashShop(Realm& realm);

private:
    void exchange(Member& member, const ItemCode& code);
    struct Catalog {
        PaidCatalogRecord record;
        platform::Json published;
    };

    const Catalog& catalog();
    std::int64_t sold(const ItemCode& code) const;
    std::int64_t unitsPerPiece(const ItemCode& code) const;

    Realm& realm_;
    const platform::Json& data_;
    std::optional<Catalog> catalog_;
};

}  // namespace quorvale::server
