#pragma once

#include <functional>

#include "common/auction_records.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One auction in the list.
class AuctionRow : public Node {
public:
    static constexpr double kHeight = 79;

    AuctionRow(Stage& stage, double width, const AuctionRecord& auction, std::function<void()> on_tap);
};

}  // namespace quorvale
