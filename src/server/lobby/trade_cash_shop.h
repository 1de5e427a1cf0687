#pragma once

#include "common/shop_records.h"
#include "server/realm.h"

namespace quorvale::server {

// Sells a limited stock for green cash. The world's data says how much there was; the store counts what is sold.
class TradeCashShop : public platform::Owner {
public:
    explicit TradeCashShop(Realm& realm);

private:
    void exchange(Member& member, const ItemCode& code);
    PaidCatalogRecord catalog() const;
    std::int64_t sold(const ItemCode& code) const;
    std::int64_t unitsPerPiece(const ItemCode& code) const;

    Realm& realm_;
    const platform::Json& data_;
};

}  // namespace quorvale::server
