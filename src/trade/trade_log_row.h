#pragma once

#include "common/trade_log_entry.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One finished trade, centred on its origin: what the player got on the left, and what they gave on the right.
class TradeLogRow : public Node {
public:
    static constexpr Size kSize{516, 56};

    TradeLogRow(Stage& stage, const TradeLogEntry& entry, std::function<void()> opened);

private:
    void addSide(double left, const std::string& caption, Color color, const TradeLogEntry::Goods& goods);
};

}  // namespace quorvale
