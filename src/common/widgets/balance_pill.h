#pragma once

#include <cstdint>

#include "common/widgets/theme.h"

namespace quorvale {

// An amount behind its currency's mark (see coinArt), in a dark pill or, for a price in a row, on whatever lies there.
class BalancePill : public Node {
public:
    enum class Look { kPill, kBare };

    BalancePill(Stage& stage, Rect rect, Color currency = theme::kSun, Look look = Look::kPill);

    void setAmount(std::int64_t amount);
    TextField& text() const { return *text_; }

private:
    TextField* text_;
};

}  // namespace quorvale
