#pragma once

#include "common/trade_log_entry.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One finished trade: what the player got on the left, and what they gave on the right.
class TradeLogRow : public Node {
public:
    TradeLogRow(Stage& stage, const TradeLogEntry& entry, std::function<void()> opened);

private:
    void addSide(double left, const std::string& caption, Color color, const TradeLogEntry::Goods& goods);
};

}  // namespace quorvale
