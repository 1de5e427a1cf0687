#pragma once

#include <functional>

#include "common/shop_records.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One entry of the trade-cash shop. Even a sold-out one can be asked for: the server has the last word.
class TradeCashRow : public Node {
public:
    static constexpr Size kSize{386, 55};

    TradeCashRow(Stage& stage, const PaidCatalogRecord::Entry& entry, std::function<void()> buy);
};

}  // namespace quorvale
