#pragma once

#include "common/trade_log_entry.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One finished trade: what the player got on the left, and what they gave on the right. A log may be long, so a row
// shows only its frame until it is filled.
class TradeLogRow : public Node {
public:
    TradeLogRow(Stage& stage, TradeLogEntry entry, std::function<void()> opened);

    void fill();

private:
    void addSide(double left, const std::string& caption, Color color, const TradeLogEntry::Goods& goods);

    std::optional<TradeLogEntry> entry_;  // Until it is filled.
};

}  // namespace quorvale
